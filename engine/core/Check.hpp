// Bad data is never fatal: log what went wrong and what to do, answer a safe value, keep running.
//   TW_CHECK(index < items.size(), "[Menu.Open] no item " + std::to_string(index), nullptr);
#pragma once
#include "engine/core/Log.hpp"

#define TW_CHECK(condition, message, ...)   \
    do {                                    \
        if (!(condition)) {                 \
            ::engine::Log::Error(message);  \
            return __VA_ARGS__;             \
        }                                   \
    } while (false)

#define TW_CHECK_WARN(condition, message, ...) \
    do {                                       \
        if (!(condition)) {                    \
            ::engine::Log::Warning(message);   \
            return __VA_ARGS__;                \
        }                                      \
    } while (false)
