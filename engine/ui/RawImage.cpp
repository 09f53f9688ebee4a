/*
 * Draws the part of the texture under uvRect by copying those texels into a temporary texture and
 * handing it to the renderer as a sprite. The full rectangle skips the copy and shares the
 * original texture, while any other uvRect is copied again on each draw.
 */
#include "engine/ui/RawImage.hpp"

#include <cmath>

#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// The texels uvRect covers, clamped to the texture; nullptr when it covers none.
std::shared_ptr<Texture2D> Crop(const std::shared_ptr<Texture2D>& texture, Rect uv) {
    if (uv == Rect{0, 0, 1, 1}) return texture;
    int w = texture->Width(), h = texture->Height();
    int x0 = std::clamp(static_cast<int>(std::floor(uv.xMin() * w)), 0, w);
    int x1 = std::clamp(static_cast<int>(std::ceil(uv.xMax() * w)), 0, w);
    // uvRect measures y from the bottom, so yMax gives the first row: on a 100-row texture y from
    // 0.5 to 1 selects rows 0 to 49.
    int top = std::clamp(static_cast<int>(std::floor((1 - uv.yMax()) * h)), 0, h);  // texture rows run down
    int bottom = std::clamp(static_cast<int>(std::ceil((1 - uv.yMin()) * h)), 0, h);
    if (x1 <= x0 || bottom <= top) return nullptr;
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(x1 - x0) * (bottom - top));
    for (int y = top; y < bottom; ++y)
        for (int x = x0; x < x1; ++x) pixels.push_back(texture->GetPixel32(x, y));
    return std::make_shared<Texture2D>(x1 - x0, bottom - top, std::move(pixels));
}

}  // namespace

void RawImage::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !texture) return;
    // With both anchors at one point sizeDelta is the whole size; a stretched span would add the
    // parent's size to it.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(
        {texture->Width() * std::abs(uvRect.width), texture->Height() * std::abs(uvRect.height)});
}

void RawImage::Draw(Renderer& renderer) const {
    ScreenPlacement at = CanvasDrawPass::Place(*this, rectTransform()->rect());
    DrawOptions options{.tint = drawColor(), .rotation = at.rotation, .flipX = at.flipX, .flipY = at.flipY};
    if (!texture) {
        renderer.DrawSprite(nullptr, at.rect, options);
        return;
    }
    Sprite view;
    view.texture = Crop(texture, uvRect);
    // An empty crop draws nothing, whereas a missing texture above still draws a null sprite with
    // the tint.
    if (view.texture) renderer.DrawSprite(&view, at.rect, options);
}

}  // namespace engine
