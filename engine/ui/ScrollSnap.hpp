// A paging scroll view on top of a ScrollRect: the content's active children are panels laid out in a
// row (or a column, first on top) with room at both ends so any panel can sit in the middle of the
// viewport. Let go, the view glides to a panel — the nearest to where its speed would carry it, or with
// hard snapping one panel on from where the swipe began — and, once at rest, raises onPanelSettled
// (centred index, previous settled index) once. Each frame every panel is passed to onItemTransition
// with its distance from the centre (in pixels, positive towards later panels) for effects; a built-in
// one scales panels from the maximum at the centre down to the minimum one panel away.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace engine {

class RectTransform;
class ScrollRect;

class ScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
  public:
    static constexpr int kExecutionOrder = 100;  // after the ScrollRect has moved the content this frame

    bool vertical = false;
    float spacing = 0;
    bool panelsFillViewport = false;  // size every panel to the viewport
    int startingPanel = 0;
    float snapSpeed = 10;  // how quickly the view closes in on the panel (per second)
    bool hardSnap = false;
    float swipeDistance = 30;  // pixels a hard-snapping swipe needs to change panel
    bool scaleEffect = false;
    float minScale = 0.8f;  // the scale one panel step away from the centre (and further)
    float maxScale = 1.0f;  // the scale of a panel at the centre
    Event<RectTransform*, float> onItemTransition;
    Event<int, int> onPanelSettled;

    int panelCount() const { return static_cast<int>(Panels().size()); }
    // The panels in order: the content's active children.
    std::vector<RectTransform*> Panels() const;
    // The panel nearest to the viewport's centre right now.
    int CurrentPanel() const;
    int targetPanel() const { return target_; }
    bool isSettled() const { return !moving_ && !dragging_; }

    void GoToPanel(int index, bool animated = true);
    void NextPanel() { GoToPanel(target_ + 1); }
    void PreviousPanel() { GoToPanel(target_ - 1); }
    void SetDraggingEnabled(bool enabled);
    bool draggingEnabled() const { return draggingEnabled_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    int axis() const { return vertical ? 1 : 0; }
    void LayoutPanels();
    // Signed distance of a panel's centre from the viewport's centre, positive towards later panels.
    float DistanceFromCentre(const RectTransform* panel) const;
    int NearestPanel(float shift) const;
    float ContentPositionFor(int index) const;
    // Puts the content where panel `index` is centred.
    void Place(int index);
    void Settle();

    Handle<ScrollRect> scroll_;
    int target_ = 0;
    int settled_ = 0;
    int dragStartPanel_ = 0;
    float dragStartPosition_ = 0;
    bool moving_ = false, dragging_ = false, settlePending_ = false;
    bool draggingEnabled_ = true;
    bool placed_ = false;  // GoToPanel ran before Start: it wins over startingPanel
};

}  // namespace engine
