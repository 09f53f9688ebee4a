// A label: text in a font at a size and colour, aligned in its rectangle, wrapping or running over,
// optionally shrinking or growing (best fit) to fill the rectangle. Its layout sizes are the text's
// own: preferred width unwrapped, preferred height wrapped at the current width.
#pragma once
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/TextAnchor.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
  public:
    Text() { color = Color::Hex(0x323232); }

    std::string text;
    std::string font;  // empty: the renderer's default label font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The lines as drawn in the current rectangle (best fit applied).
    TextBlock Layout() const;
    // Where a laid-out block sits in the rectangle: its top-left corner in local space (y up).
    Vec2 BlockOrigin(const TextBlock& block) const;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    TextSettings Settings(int size) const;
};

}  // namespace engine
