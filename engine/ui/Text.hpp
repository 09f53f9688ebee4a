// A label: text at a size and colour, aligned in its rectangle, wrapping or running over, optionally
// sized to fill the rectangle (best fit), with simple rich text. Laid out and drawn by the renderer's
// text layout; its layout sizes are the text's own (preferred width unwrapped, preferred height wrapped
// at the current width), zero while no renderer is registered.
#pragma once
#include <string>

#include "engine/render/TextLayout.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
  public:
    Text() { color = Color::Hex(0x323232); }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;  // lines below the rectangle are cut off

    // The renderer's style for this label, in canvas pixels.
    TextStyle style() const;
    // The size the label is drawn at in its rectangle (best fit applied), in canvas pixels.
    int fittedFontSize() const;

    void Draw(Renderer& renderer) const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    // The layout step asks for the sizes every frame: the last answer is kept for the same question.
    struct Measured {
        const Renderer* renderer = nullptr;
        std::string text;
        int fontSize = 0;
        bool wrap = false, richText = false;
        float lineSpacing = 0, width = 0;
        Vec2 size;
        bool operator==(const Measured& o) const {
            return renderer == o.renderer && text == o.text && fontSize == o.fontSize && wrap == o.wrap &&
                   richText == o.richText && lineSpacing == o.lineSpacing && width == o.width;
        }
    };
    Vec2 Measure(Measured& cache, bool wrap, float width) const;
    mutable Measured unwrapped_, wrapped_;
};

}  // namespace engine
