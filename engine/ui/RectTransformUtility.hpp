// Conversions between screen pixels (origin bottom-left, y up) and UI rectangles, through the camera of
// the canvas (nullptr for screen-overlay canvases), and an object's rectangle on the screen.
#pragma once
#include <optional>

#include "engine/core/Math.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class RectTransformUtility {
  public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                             const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);

    // The screen-space bounding box of an object: its rectangle's corners through its canvas for UI
    // objects, its position through the main camera (zero size) for others; nullopt when inactive or
    // when nothing maps it to the screen.
    static std::optional<Rect> ScreenRectOf(const GameObject* go);
};

}  // namespace engine
