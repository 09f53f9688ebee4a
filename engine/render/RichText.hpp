// Simple rich text: <b>, <i>, <color=#RRGGBB[AA]> and <size=N> tags split a label into styled spans.
// Tags nest; a closing tag without its opening tag, or a tag that does not parse, stays as text.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color = std::nullopt;  // unset: the label's colour
    int size = 0;                               // zero: the label's size
    bool bold = false, italic = false;
    bool operator==(const TextSpan&) const = default;
};

class RichText {
  public:
    static std::vector<TextSpan> Parse(std::string_view text);
};

}  // namespace engine
