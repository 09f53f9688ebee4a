// Lays out a label: rich-text spans, a font per character (main face, fallback, emoji), lines broken at
// spaces to fit a width, lines placed by alignment, and the auto-size search for the largest size that
// fits a rectangle. Positions are whole pixels inside the text block, origin at its top-left.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Fonts.hpp"

namespace engine {

// The nine placements of a text block in its rectangle, in reading order.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int fontSize = 32;
    Color color = Color::Hex(0x323232);
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at spaces to fit the rectangle's width
    bool richText = true;
    bool autoSize = false;  // the largest size in [minSize, maxSize] that fits the rectangle
    int minSize = 10, maxSize = 40;
    float lineSpacing = 1;
};

struct TextRun {
    std::string text;
    FontFace face;
    int size;
    Color32 color;
    int x, y, width, height;  // emoji runs: the size their picture is scaled to
};

struct TextBlock {
    std::vector<TextRun> runs;
    int width = 0, height = 0, lines = 0;
    int fontSize = 0;
};

class TextLayout {
  public:
    explicit TextLayout(Fonts& fonts) : fonts_(fonts) {}

    // wrapWidth of zero or less breaks lines only at '\n'.
    TextBlock Layout(std::string_view text, const TextStyle& style, int fontSize, float wrapWidth);
    // The size a label is drawn at in a box: style.fontSize, or the auto-size answer (minSize when nothing
    // fits).
    int FitFontSize(std::string_view text, const TextStyle& style, Vec2 box);
    // The size of the block at style.fontSize, wrapped to maxWidth when wrapping.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth) {
        TextBlock block = Layout(text, style, style.fontSize, style.wrap ? maxWidth : 0);
        return {static_cast<float>(block.width), static_cast<float>(block.height)};
    }

  private:
    struct Atom;
    std::vector<Atom> Split(std::string_view text, const TextStyle& style, int fontSize);
    int RunWidth(FontFace face, int size, const std::string& text);

    Fonts& fonts_;
};

}  // namespace engine
