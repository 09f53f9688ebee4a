// A scroll view: dragging moves its content inside the viewport along the enabled axes; past the
// edges the content is held (clamped), pulled back like a spring (elastic) or left free; let go, it
// keeps its speed and slows down by decelerationRate per second (inertia). Runs on the real clock.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed left after one second
    Vec2 velocity;
    Event<Vec2> onValueChanged;  // the normalised position, when it moved

    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    // 0 at the left/bottom edge of the content, 1 at the right/top.
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity = {}; }

    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    void UpdateBounds();
    // How far the content (moved by `delta`) must move back to be inside the view on each axis.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& e, Vec2& local) const;

    Rect viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vec2 prevPosition_, pointerStart_, contentStart_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine
