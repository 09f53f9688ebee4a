// JSON through nlohmann-json, with the parse that never throws to callers, a nesting limit, and the one
// reader of numbers that configuration, profiles and stored data go through.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

using Json = nlohmann::json;

// No file or remote value of ours nests deeper; deeper text is damaged, and walking or writing it
// back would run the stack out.
inline constexpr int kJsonMaxDepth = 64;

// Whether the arrays and objects of `text` nest at most `limit` levels (brackets in strings aside).
bool JsonNestingWithin(std::string_view text, int limit = kJsonMaxDepth);

// Null when the text is not valid JSON or nests deeper than kJsonMaxDepth (the caller logs and keeps
// its defaults).
inline std::optional<Json> ParseJson(std::string_view text) {
    if (!JsonNestingWithin(text)) return std::nullopt;
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A JSON number as a T held to [least, most]: a value outside clamps to the nearer end, never wraps; a
// fraction read as an integer is cut toward zero. None when `value` is no number (or not finite).
template <class T>
std::optional<T> JsonNumber(const Json& value, T least = std::numeric_limits<T>::lowest(),
                            T most = std::numeric_limits<T>::max()) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    auto clampWhole = [&](auto v) -> T {
        if constexpr (std::is_integral_v<T>) {
            if (std::cmp_less(v, least)) return least;
            if (std::cmp_greater(v, most)) return most;
            return static_cast<T>(v);
        } else {
            return std::clamp(static_cast<T>(v), least, most);
        }
    };
    if (value.is_number_unsigned()) return clampWhole(value.get<std::uint64_t>());
    if (value.is_number_integer()) return clampWhole(value.get<std::int64_t>());
    if (!value.is_number_float()) return std::nullopt;
    double v = value.get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    if (v <= static_cast<double>(least)) return least;
    if (v >= static_cast<double>(most)) return most;
    return static_cast<T>(v);
}

// Reads the number `key` of `object` into `out`, held to [least, most] (a value outside is held with a
// warning). Absent, `out` keeps its value; of another kind, it keeps it too and one warning names the
// key ("[" + origin + "] ...").
// Answers whether `out` was set.
template <class T>
bool ReadJsonNumber(const Json& object, std::string_view key, T& out, T least, T most,
                    std::string_view origin);
void WarnJsonNumber(std::string_view origin, std::string_view key, const Json& value);
void WarnJsonRange(std::string_view origin, std::string_view key, const Json& value, double heldTo);

template <class T>
bool ReadJsonNumber(const Json& object, std::string_view key, T& out, T least, T most,
                    std::string_view origin) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    auto number = JsonNumber<T>(*it, least, most);
    if (!number) {
        WarnJsonNumber(origin, key, *it);
        return false;
    }
    if (double raw = it->get<double>(); raw < static_cast<double>(least) || raw > static_cast<double>(most))
        WarnJsonRange(origin, key, *it, static_cast<double>(*number));
    out = *number;
    return true;
}

// A field of an object, or `fallback` when absent or of another type (numbers held to T's range).
template <class T>
T JsonValue(const Json& object, const char* key, T fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return JsonNumber<T>(*it).value_or(fallback);
    } else {
        try {
            return it->template get<T>();
        } catch (const Json::exception&) {
            return fallback;
        }
    }
}

}  // namespace engine
