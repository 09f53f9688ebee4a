/*
 * Turns a label's fields into a TextStyle for the renderer's text layout, both to answer size
 * queries and to paint. The queries work in canvas pixels; the preferred sizes go through Measure,
 * which keeps one remembered answer per cache. Draw works in screen pixels, so it rescales the
 * font sizes first. Without a renderer, the preferred sizes are zero and the fitted size is simply
 * the set font size.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {
// Rounds to the nearest pixel but never below 1: size 14 at scale 1.5 becomes 21, size 1 at scale
// 0.3 stays 1.
int Scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}
}  // namespace

TextStyle Text::style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.richText = supportRichText;
    s.autoSize = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.lineSpacing = lineSpacing;
    return s;
}

int Text::fittedFontSize() const {
    Renderer* r = CanvasDrawPass::renderer();
    auto* rt = rectTransform();
    return r && rt ? r->Text().Layout().FitFontSize(text, style(), rt->rect().size()) : fontSize;
}

Vec2 Text::Measure(Measured& cache, bool wrap, float width) const {
    Renderer* r = CanvasDrawPass::renderer();
    if (!r) return {};
    // The size member takes no part in the comparison, and a fresh cache holds a null renderer, so
    // it can't match before it has been filled.
    Measured question{r, text, fontSize, wrap, supportRichText, lineSpacing, width, {}};
    if (question == cache) return cache.size;
    TextStyle s = style();
    s.wrap = wrap;
    question.size = r->Text().Layout().Measure(text, s, width);
    cache = std::move(question);
    return cache.size;
}

float Text::preferredWidth() const {
    return Measure(unwrapped_, false, 0).x;
}

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    return rt ? Measure(wrapped_, wrap, rt->rect().width).y : 0;
}

void Text::Draw(Renderer& renderer) const {
    Rect local = rectTransform()->rect();
    ScreenPlacement at = CanvasDrawPass::Place(*this, local);
    // Laid out in screen pixels: the canvas's scale applies to the sizes as well.
    float scale = local.height > 0 ? at.rect.height / local.height : 1.0f;
    TextStyle s = style();
    s.color = drawColor();
    s.fontSize = Scaled(fontSize, scale);
    s.minSize = Scaled(resizeTextMinSize, scale);
    s.maxSize = Scaled(resizeTextMaxSize, scale);
    bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
    // The clip spans the whole screen width, so it cuts what lies above and below the rectangle
    // but leaves sideways overflow visible.
    if (truncate) renderer.PushClip({0, at.rect.y, static_cast<float>(Screen::width()), at.rect.height});
    renderer.DrawText(text, at.rect, s);
    if (truncate) renderer.PopClip();
}

}  // namespace engine
