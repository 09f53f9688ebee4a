// Small builders for UI tests: a screen-overlay canvas and rectangles placed in parent pixels.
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

}  // namespace engine::test
