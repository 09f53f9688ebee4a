// Turns touches into pointer events on UI objects. Each frame (in the input step) it hits the graphics
// under every touch — canvases by sorting order, then hierarchy order with later siblings on top,
// through canvas groups and rect masks — and sends down, up, click, enter, exit and drag events:
//  - up goes to the object the press began on; click only when released over that same handler;
//  - enter and exit follow a held, moving pointer (exits before the next enter), all exit on release;
//  - a drag begins once the pointer is `pixelDragThreshold` pixels from where it was pressed, and a
//    press target that is not the drag target then gets its up and loses its click.
#pragma once
#include <map>
#include <vector>

#include "engine/ui/PointerEventData.hpp"

namespace engine {

class Graphic;

class EventSystem {
  public:
    static EventSystem& current();

    int pixelDragThreshold = 10;
    bool enabled() const { return enabled_; }
    // Switched off, held pointers are let go (up, end of drag, exit; no click) and touches are ignored.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Hits under a screen position, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPosition) const;
    // Whether a pointer (any, when negative) is over a UI object that takes hits.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The data of a pointer that is down, or nullptr.
    const PointerEventData* GetPointerData(int pointerId) const;
    bool anyPointerPressed() const { return !pointers_.empty(); }

    // Whether `graphic` would take a hit at `screenPosition` (geometry, masks and canvas groups).
    static bool Hits(const Graphic* graphic, Vec2 screenPosition);

    // The input step.
    void Process();
    // Tests: forgets every pointer (no events) and restores the defaults.
    void Reset();

  private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ReleaseAll();

    std::map<int, PointerEventData> pointers_;
    bool enabled_ = true;
};

}  // namespace engine
