/*
 * Routes each drag either to this view or to the nearest scroll view above it. The choice is made
 * once, when the drag begins, and a flag holds it until the drag ends, so a drag that changes
 * direction midway keeps its receiver.
 */
#include "shell/layout/NestedScrollView.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

void NestedScrollView::Awake() {
    engine::ScrollRect::Awake();
    // Starts at the parent object, so the view cannot find itself.
    for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* scroll = g->GetComponent<engine::ScrollRect>()) {
            _parentScroll = scroll;
            return;
        }
}

bool NestedScrollView::BelongsToParent(engine::Vec2 delta) const {
    engine::ScrollRect* parent = _parentScroll.get();
    if (!parent) return false;
    if (parent->horizontal == parent->vertical) return true;
    // An exact diagonal stays with this view, as both comparisons are strict.
    return parent->horizontal ? std::abs(delta.x) > std::abs(delta.y) : std::abs(delta.x) < std::abs(delta.y);
}

void NestedScrollView::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnInitializePotentialDrag(eventData);
    // Both views are prepared, as the drag's direction is not yet known.
    if (auto* parent = _parentScroll.get()) parent->OnInitializePotentialDrag(eventData);
}

void NestedScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (BelongsToParent(eventData.delta)) {
        _parentScroll->OnBeginDrag(eventData);
        _draggingParent = true;
    } else {
        engine::ScrollRect::OnBeginDrag(eventData);
    }
}

void NestedScrollView::OnDrag(engine::PointerEventData& eventData) {
    // If the enclosing view is gone by now, the drag falls back to this one.
    if (_draggingParent && _parentScroll)
        _parentScroll->OnDrag(eventData);
    else
        engine::ScrollRect::OnDrag(eventData);
}

void NestedScrollView::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    if (_parentScroll && _draggingParent) {
        _draggingParent = false;
        _parentScroll->OnEndDrag(eventData);
    }
}
