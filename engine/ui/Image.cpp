#include "engine/ui/Image.hpp"

#include "engine/ui/RectTransform.hpp"

namespace engine {

Vec2 Image::spriteSize() const {
    return {};
}

float Image::minWidth() const {
    return 0;
}

float Image::minHeight() const {
    return 0;
}

Rect Image::drawRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Vec2 native = spriteSize();
    if (!preserveAspect || type == Type::Sliced || native.x <= 0 || native.y <= 0 || r.height <= 0) return r;
    float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
    Vec2 pivot = rt->pivot();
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
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(native);
}

}  // namespace engine
