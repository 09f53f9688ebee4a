// Where an asynchronously started service stands.
#pragma once
#include <cstdint>

namespace Quenzibo {

enum class InitializationStatus : std::int32_t { NONE = 0, PASS = 1, FAIL = 2, PENDING = 3 };

}  // namespace Quenzibo
