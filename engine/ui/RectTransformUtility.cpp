/*
 * Maps points between the screen and rectangles in two steps, screen to world and then world to
 * the rectangle's local space. A null camera makes the first step the identity, because screen
 * pixels then serve as world units. The containment test builds on the local conversion, while
 * ScreenRectOf goes the other way, from world corners to the screen.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"

namespace engine {
namespace {
Vec2 ToWorld(const Camera* camera, Vec2 screen) {
    return camera ? Vec2(camera->ScreenToWorldPoint(screen)) : screen;
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
    if (!rect) return false;
    localPoint = rect->InverseTransformPoint(ToWorld(camera, screenPoint));
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& worldPoint) {
    if (!rect) return false;
    // The conversion yields only x and y, so the depth is taken from the rectangle.
    worldPoint = Vec3(ToWorld(camera, screenPoint)) + Vec3{0, 0, rect->position().z};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    // The conversion fails on a null rect, and the short circuit then keeps rect->rect() from
    // being reached.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
    return camera ? Vec2(camera->WorldToScreenPoint(worldPoint)) : Vec2(worldPoint);
}

std::optional<Rect> RectTransformUtility::ScreenRectOf(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    auto* rt = RectTransform::Of(go);
    // Without a RectTransform the canvas stays null too, so past the next branch rt is known to be
    // set.
    Canvas* canvas = rt ? go->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) {
        Camera* main = Camera::main();
        if (!main) return std::nullopt;
        Vec2 p = main->WorldToScreenPoint(go->transform()->position());
        return Rect{p.x, p.y, 0, 0};
    }
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Starts inverted so that the first corner replaces both bounds. All four corners are needed
    // because a rotated rectangle can have its extremes at any of them.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : corners) {
        Vec2 s = canvas->WorldToScreen(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine
