// A scroll view inside another: a drag that goes the enclosing view's way (or any drag, when that view
// scrolls both ways or neither) is handed to the enclosing view; the inner view always hears the end of
// every drag.
#pragma once
#include "engine/core/Object.hpp"
#include "engine/ui/ScrollRect.hpp"

class NestedScrollView : public engine::ScrollRect {
  public:
    void Awake() override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::ScrollRect* parentScroll() const { return _parentScroll.get(); }

  private:
    bool BelongsToParent(engine::Vec2 delta) const;

    engine::Handle<engine::ScrollRect> _parentScroll;
    bool _draggingParent = false;
};
