// What a pointer handler is told: where the pointer is and was pressed, what it pressed, drags and is
// over, and the hit under it. One instance lives per pointer for as long as the pointer is down.
#pragma once
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Camera.hpp"

namespace engine {

class Canvas;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Canvas> canvas;
    Handle<Camera> camera;  // null for screen-overlay canvases
    Vec2 screenPosition;
    Vec2 worldPosition;
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas: higher is on top
    bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
  public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;     // the handler of the press (down or click)
    Handle<GameObject> rawPointerPress;  // the object hit by the press
    Handle<GameObject> pointerDrag;
    Handle<GameObject> lastPress;
    std::vector<Handle<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<Camera> enterEventCamera;
    Handle<Camera> pressEventCamera;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0; }

  private:
    bool used_ = false;
};

}  // namespace engine
