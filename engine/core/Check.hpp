// Bad data is never fatal: log what went wrong and what to do, answer a safe value, keep running.
//   TW_CHECK(index < items.size(), "[Menu.Open] no item " + std::to_string(index), nullptr);
#pragma once
#include <string>

#include "engine/core/Log.hpp"

#define TW_CHECK(condition, message, ...)  \
    do {                                   \
        if (!(condition)) {                \
            ::engine::Log::Error(message); \
            return __VA_ARGS__;            \
        }                                  \
    } while (false)

#define TW_CHECK_WARN(condition, message, ...) \
    do {                                       \
        if (!(condition)) {                    \
            ::engine::Log::Warning(message);   \
            return __VA_ARGS__;                \
        }                                      \
    } while (false)

// Guards an index against the end of a container: logs and answers the safe value.
#define TW_CHECK_INDEX(index, size, what, ...)                                                 \
    TW_CHECK((index) >= 0 && static_cast<std::size_t>(index) < static_cast<std::size_t>(size), \
             std::string(what) + ": index " + std::to_string(index) + " out of range (size " + \
                 std::to_string(size) + ")",                                                   \
             __VA_ARGS__)
