/*
 * Draws a sprite stretched, sliced or partly filled, and reports sizes to layout. A sprite set by
 * name stays pending until sprite() finds a renderer; sizes, aspect and drawing all go through
 * sprite(), so until then the image counts as having none.
 */
#include "engine/ui/Image.hpp"

#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

const std::shared_ptr<Sprite>& Image::sprite() const {
    Renderer* r = CanvasDrawPass::renderer();
    if (!spriteName_.empty() && r) {
        sprite_ = r->Sprites().Get(spriteName_);
        // Cleared whatever Get returned, so a name is looked up once, not on every call.
        spriteName_.clear();
    }
    return sprite_;
}

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // A name still pending would otherwise replace this sprite at the next sprite() call.
    spriteName_.clear();
}

void Image::setSprite(const std::string& name) {
    sprite_.reset();
    spriteName_ = name;
}

Vec2 Image::spriteSize() const {
    return sprite() ? sprite()->Size() : Vec2{};
}

float Image::borderScale() const {
    // A multiplier of 2 halves the borders; zero or below falls back to 1 and avoids the division.
    return pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
}

float Image::minWidth() const {
    return type == Type::Sliced && sprite() ? (sprite()->border.left + sprite()->border.right) * borderScale()
                                            : 0;
}

float Image::minHeight() const {
    return type == Type::Sliced && sprite() ? (sprite()->border.top + sprite()->border.bottom) * borderScale()
                                            : 0;
}

Rect Image::drawRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Vec2 native = spriteSize();
    if (!preserveAspect || type == Type::Sliced || native.x <= 0 || native.y <= 0 || r.height <= 0) return r;
    float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
    Vec2 pivot = rt->pivot();
    // The sprite is relatively wider, so width limits it: 200 by 100 in a 100 by 100 rectangle
    // gets height 50, and a pivot.y of 0.5 shifts it by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    Vec2 native = spriteSize();
    if (!rt || native.x <= 0 || native.y <= 0) return;
    // With both anchors at one point, sizeDelta is the whole size rather than an addition to the
    // anchors' span.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(native);
}

void Image::Draw(Renderer& renderer) const {
    ScreenPlacement at =
        CanvasDrawPass::Place(*this, type == Type::Sliced ? rectTransform()->rect() : drawRect());
    DrawOptions options{.tint = drawColor(), .rotation = at.rotation, .flipX = at.flipX, .flipY = at.flipY};
    const Sprite* s = sprite().get();
    switch (type) {
        case Type::Simple:
            renderer.DrawSprite(s, at.rect, options);
            return;
        case Type::Sliced:
            // Without borders there is nothing to slice, so the sprite is simply stretched.
            if (s && !s->border.IsZero())
                renderer.DrawSliced(s, at.rect, options, borderScale());
            else
                renderer.DrawSprite(s, at.rect, options);
            return;
        case Type::Filled:
            renderer.DrawFilled(s, at.rect,
                                {fillMethod, math::Clamp01(fillAmount), fillOrigin, fillClockwise}, options);
            return;
    }
}

}  // namespace engine
