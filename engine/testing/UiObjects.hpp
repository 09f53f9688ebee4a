// Small builders for UI tests: a screen-overlay canvas, rectangles placed in parent pixels, and a
// child's rectangle read back from its parent's top-left corner.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::test {

inline GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = CreateUIObject(name, nullptr);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// An object whose rectangle is `r` (x, y from the parent's lower-left corner), with an Image when asked.
inline GameObject* MakeRect(const std::string& name, GameObject* parent, Rect r, bool withImage = true) {
    GameObject* go = CreateUIObject(name, parent, r.size());
    auto* rt = RectTransform::Of(go);
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition(r.min());
    if (withImage) go->AddComponent<Image>();
    return go;
}

// The child's rectangle measured from its parent's top-left corner, y down, as layouts think.
inline Rect FromTopLeft(const GameObject* child) {
    auto* rt = RectTransform::Of(child);
    Rect parent = rt->parentRect(), r = rt->rect();
    Vec3 p = rt->localPosition();
    return {p.x + r.xMin() - parent.xMin(), parent.yMax() - (p.y + r.yMax()), r.width, r.height};
}

}  // namespace engine::test
