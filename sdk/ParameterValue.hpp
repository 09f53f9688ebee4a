// The value of one event parameter as the analytics and attribution SDKs take it: a text, a 64-bit
// float or a 64-bit signed integer.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Json.hpp"

namespace sdk {

using ParameterValue = std::variant<std::string, double, std::int64_t>;

inline nlohmann::ordered_json ToJson(const ParameterValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace sdk
