#include "engine/ui/Text.hpp"

#include <limits>

#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {
constexpr float kUnbounded = std::numeric_limits<float>::max();
}

TextSettings Text::Settings(int size) const {
    TextSettings s;
    s.text = text;
    s.font = font;
    s.style = {color, size, fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic,
               fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic};
    s.richText = supportRichText;
    s.lineSpacing = lineSpacing;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    return s;
}

TextBlock Text::Layout() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    int size = resizeTextForBestFit ? TextLayout::BestFitSize(Settings(fontSize), r.width, r.height,
                                                              resizeTextMinSize, resizeTextMaxSize)
                                    : fontSize;
    return TextLayout::Layout(Settings(size), r.width, r.height);
}

Vec2 Text::BlockOrigin(const TextBlock& block) const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    float down = (r.height - block.size.y) * AnchorFraction(alignment, 1);
    return {r.xMin(), r.yMax() - down};
}

float Text::preferredWidth() const {
    TextSettings s = Settings(fontSize);
    s.wrap = false;
    s.truncate = false;
    return TextLayout::Layout(s, kUnbounded, kUnbounded).size.x;
}

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    TextSettings s = Settings(fontSize);
    s.truncate = false;
    return TextLayout::Layout(s, rt ? rt->rect().width : kUnbounded, kUnbounded).size.y;
}

}  // namespace engine
