// Turns a label into lines of styled runs: simple rich text (<b>, <i>, <color=#rrggbb[aa]|name>,
// <size=N>; anything else stays literal), word wrap with a character break for words longer than a
// line, explicit newlines, line spacing and the largest font size that fits (best fit). Glyph widths
// come from a measure the renderer installs for its fonts; a fixed estimate stands in until then.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct TextStyle {
    Color color;
    int size = 14;
    bool bold = false, italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0, height = 0;
    float top = 0;  // from the block's top edge, downwards
};

struct TextBlock {
    std::vector<TextLine> lines;
    int fontSize = 0;
    Vec2 size;
};

struct TextSettings {
    std::string text;
    std::string font;
    TextStyle style;
    bool richText = true;
    float lineSpacing = 1;
    bool wrap = true;      // else lines run past the width
    bool truncate = true;  // else lines run past the height
};

class TextLayout {
  public:
    struct Metrics {
        // Advance width of `text` in pixels.
        std::function<float(const std::string& font, std::string_view text, const TextStyle& style)> width;
        // Distance between baselines at `size`.
        std::function<float(const std::string& font, int size)> lineHeight;
    };
    static void SetMetrics(Metrics metrics);
    static const Metrics& metrics();

    // Lays `s` out in `maxWidth` (wrapping) and `maxHeight` (truncating), as its settings ask.
    static TextBlock Layout(const TextSettings& s, float maxWidth, float maxHeight);
    // The largest size in [minSize, maxSize] whose layout fits the box (minSize when none does).
    static int BestFitSize(TextSettings s, float maxWidth, float maxHeight, int minSize, int maxSize);

    struct Span {
        std::string text;
        TextStyle style;
    };
    static std::vector<Span> Parse(const std::string& text, bool richText, const TextStyle& base);
};

}  // namespace engine
