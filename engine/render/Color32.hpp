// An 8-bit RGBA colour as pictures store it, and the "#RRGGBB[AA]" notation manifests and rich text use.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;

    static Color32 From(Color c) {
        auto to8 = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); nothing for anything else.
inline std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (text.size() == 6) return Color::Hex(value);
    return Color::Hex(value >> 8, (value & 0xff) / 255.0f);
}

}  // namespace engine
