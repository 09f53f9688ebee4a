/*
 * Turns the free scrolling of a ScrollRect into paging. Ending a drag or calling GoToPanel only
 * chooses target_ and sets moving_; LateUpdate then lays the panels out again, eases the content
 * towards the target and raises the settled notice through settlePending_. While a glide runs the
 * ScrollRect's own velocity is kept at zero, so the two do not both move the content. Positions
 * are worked out from measured panel distances, which is why layout has to come before any
 * placement.
 */
#include "engine/ui/ScrollSnap.hpp"

#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine {
namespace {
// Returns a reference, so one piece of code can read and write either axis; callers copy a
// position into a local, change it here and set it back.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void ScrollSnap::Awake() {
    scroll_ = GetComponent<ScrollRect>();
    if (!scroll_) scroll_ = gameObject()->AddComponent<ScrollRect>();
}

void ScrollSnap::Start() {
    // Applied again here because an earlier call may have come before scroll_ was found.
    SetDraggingEnabled(draggingEnabled_);
    if (placed_ || !scroll_ || !scroll_->content) return;
    // The inner max keeps the upper bound at 0 when there are no panels, since clamp needs low <=
    // high. With four panels a startingPanel of 9 becomes 3.
    target_ = settled_ = std::clamp(startingPanel, 0, std::max(0, panelCount() - 1));
    Place(target_);  // the first placement is not a move: no settled notice
}

// Built afresh on each call, and indices count active children only, so switching a panel off
// shifts the index of those after it. Without a ScrollRect or content the list is empty.
std::vector<RectTransform*> ScrollSnap::Panels() const {
    std::vector<RectTransform*> out;
    RectTransform* content = scroll_ ? scroll_->content.get() : nullptr;
    if (!content) return out;
    for (auto& child : content->gameObject()->children())
        if (auto* rt = RectTransform::Of(child.get()); rt && child->activeInHierarchy()) out.push_back(rt);
    return out;
}

// Runs every frame, so changed sizes, spacing or active panels take effect without a notice. For a
// 300 px view and 200 px panels 20 px apart, the centres fall at 150, 370, 590 and 810 and the
// content is 810 + 150 = 960 long.
void ScrollSnap::LayoutPanels() {
    RectTransform* content = scroll_ ? scroll_->content.get() : nullptr;
    RectTransform* view = scroll_ ? scroll_->viewRect() : nullptr;
    if (!content || !view) return;
    int a = axis();
    Vec2 viewSize = view->rect().size();
    float viewLength = At(viewSize, a);
    // The content starts at the viewport's left (or top) edge and spans it across.
    Vec2 contentSize = content->sizeDelta();
    if (vertical) {
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, content->anchoredPosition().y});
        // Across the scroll axis the anchors are stretched, so a size delta of 0 makes the content
        // exactly as wide as its parent; the row does the same with its height.
        contentSize.x = 0;
    } else {
        content->setAnchors({0, 0}, {0, 1});
        content->setPivot({0, 0.5f});
        content->setAnchoredPosition({content->anchoredPosition().x, 0});
        contentSize.y = 0;
    }
    float centre = viewLength / 2, previousHalf = 0;
    int n = 0;
    for (RectTransform* panel : Panels()) {
        Vec2 size = panelsFillViewport ? viewSize : panel->rect().size();
        panel->setAnchors(vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f}, vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
        panel->setPivot({0.5f, 0.5f});
        panel->setSizeDelta(size);
        float half = At(size, a) / 2;
        // Neighbouring centres are half of each panel plus the gap apart, so panels of different
        // sizes still line up.
        if (n > 0) centre += previousHalf + spacing + half;
        previousHalf = half;
        // y points up, so later panels in a column have lower, negative positions.
        panel->setAnchoredPosition(vertical ? Vec2{0, -centre} : Vec2{centre, 0});
        ++n;
    }
    At(contentSize, a) = n > 0 ? centre + viewLength / 2 : viewLength;
    content->setSizeDelta(contentSize);
}

float ScrollSnap::DistanceFromCentre(const RectTransform* panel) const {
    RectTransform* view = scroll_ ? scroll_->viewRect() : nullptr;
    if (!panel || !view) return 0;
    // Both centres are compared in the view's local space, which takes in the content's current
    // scroll offset.
    Vec2 p = view->InverseTransformPoint(panel->TransformPoint(panel->rect().center()));
    Vec2 c = view->rect().center();
    return vertical ? c.y - p.y : p.x - c.x;
}

// `shift`: a move of the content along the axis, as an anchored-position change.
int ScrollSnap::NearestPanel(float shift) const {
    auto panels = Panels();
    int best = 0;
    float bestDistance = INFINITY;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        // A positive shift moves a row right, raising each distance, but moves a column up,
        // lowering it. In a row with 220 px steps resting on panel 0, a shift of -300 gives -300,
        // -80, 140 and 360, so panel 1 wins. On a tie the earlier panel stays.
        float d = std::abs(DistanceFromCentre(panels[i]) + (vertical ? -shift : shift));
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

int ScrollSnap::CurrentPanel() const {
    return NearestPanel(0);
}

// Cancels the panel's present distance: with a row at 0 and panel 2 at 440, the result is -440. An
// index out of range yields the current position. The content must exist and the layout must be up
// to date.
float ScrollSnap::ContentPositionFor(int index) const {
    Vec2 at = scroll_->content->anchoredPosition();
    auto panels = Panels();
    float d = index >= 0 && index < static_cast<int>(panels.size()) ? DistanceFromCentre(panels[index]) : 0;
    return At(at, axis()) + (vertical ? d : -d);
}

void ScrollSnap::GoToPanel(int index, bool animated) {
    int n = panelCount();
    // Having a panel also proves that scroll_ and its content exist, because Panels returns
    // nothing without them; the lines below rely on that.
    TW_CHECK(n > 0, "[ScrollSnap.GoToPanel] '" + name() + "' has no panels");
    if (index < 0 || index >= n) {
        Log::Warning("[ScrollSnap.GoToPanel] panel " + std::to_string(index) + " is past the " +
                     std::to_string(n) + " panels of '" + name() + "'");
        index = std::clamp(index, 0, n - 1);
    }
    target_ = index;
    placed_ = true;
    scroll_->StopMovement();
    moving_ = animated;
    if (animated) return;
    Place(index);
    // The notice waits for the next LateUpdate, so listeners are not called from inside GoToPanel.
    settlePending_ = true;
}

void ScrollSnap::Place(int index) {
    LayoutPanels();
    Vec2 at = scroll_->content->anchoredPosition();
    At(at, axis()) = ContentPositionFor(index);
    scroll_->content->setAnchoredPosition(at);
}

void ScrollSnap::SetDraggingEnabled(bool enabled) {
    draggingEnabled_ = enabled;
    if (scroll_) {
        scroll_->horizontal = enabled && !vertical;
        scroll_->vertical = enabled && vertical;
    }
    // Switching off in mid-drag ends the drag here and glides to the nearest panel; the later
    // OnEndDrag then finds dragging_ false and does nothing.
    if (!enabled && dragging_) {
        dragging_ = false;
        target_ = CurrentPanel();
        moving_ = true;
    }
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    if (!draggingEnabled_ || !scroll_ || !scroll_->content) return;
    dragging_ = true;
    // Read before moving_ is cleared. A view caught while gliding from 0 to 1 counts as starting
    // from 1, so a second quick hard swipe leads to 2 even if panel 0 is still nearer.
    dragStartPanel_ = moving_ ? target_ : CurrentPanel();
    moving_ = false;
    Vec2 at = scroll_->content->anchoredPosition();
    dragStartPosition_ = At(at, axis());
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    Vec2 at = scroll_->content->anchoredPosition();
    float moved = At(at, axis()) - dragStartPosition_;
    if (hardSnap) {
        // Going to later panels moves a row's content left and a column's up, hence the sign
        // change for rows.
        float forward = vertical ? moved : -moved;
        target_ = dragStartPanel_ + (forward > swipeDistance ? 1 : forward < -swipeDistance ? -1 : 0);
    } else {
        // Where the released speed would carry the content: v / ln(1 / rate) with inertia.
        float rate = scroll_->decelerationRate;
        // Velocity has to be read before StopMovement clears it. At -600 px/s and a rate of 0.135
        // the shift is -600 / 2.0, about -300 px. Rates outside 0 to 1 are left out because the
        // logarithm would be zero, infinite or of the wrong sign.
        float shift =
            scroll_->inertia && rate > 0 && rate < 1 ? At(scroll_->velocity, axis()) / -std::log(rate) : 0;
        target_ = NearestPanel(shift);
    }
    // A hard swipe at either end can ask for panel -1 or one past the last.
    target_ = std::clamp(target_, 0, std::max(0, panelCount() - 1));
    scroll_->StopMovement();
    moving_ = true;
}

void ScrollSnap::Settle() {
    int previous = settled_;
    settled_ = target_;
    onPanelSettled.Invoke(settled_, previous);
}

void ScrollSnap::LateUpdate() {
    if (!scroll_ || !scroll_->content) return;
    LayoutPanels();
    auto panels = Panels();
    int n = static_cast<int>(panels.size());
    if (n == 0) return;
    // Panels may have been removed or switched off since the target was chosen.
    target_ = std::clamp(target_, 0, n - 1);
    if (moving_ && !dragging_) {
        scroll_->StopMovement();
        Vec2 at = scroll_->content->anchoredPosition();
        float goal = ContentPositionFor(target_);
        // The exponential makes the glide independent of frame rate: at speed 10, one 0.1 s frame
        // leaves 37% of the distance, and two of 0.05 s leave 0.61 × 0.61, the same. A speed of 0
        // or less jumps straight there.
        float keep = snapSpeed > 0 ? std::exp(-snapSpeed * Time::unscaledDeltaTime()) : 0.0f;
        float next = goal + (At(at, axis()) - goal) * keep;
        // Easing only ever approaches the goal, so the last half pixel is closed in one go.
        if (std::abs(next - goal) < 0.5f) {
            next = goal;
            moving_ = false;
            settlePending_ = true;
        }
        At(at, axis()) = next;
        scroll_->content->setAnchoredPosition(at);
    }
    if (settlePending_ && !dragging_) {
        // Cleared before the call, so a listener that jumps to another panel can ask for a notice
        // of its own on the next frame.
        settlePending_ = false;
        Settle();
    }
    for (RectTransform* panel : panels) {
        float d = DistanceFromCentre(panel);
        if (scaleEffect) {
            Vec2 size = panel->rect().size();
            float step = At(size, axis()) + spacing;
            // With a 220 px step and scales from 0.5 to 1, a panel 110 px off centre gets 0.75. If
            // the step is 0, the maximum is used.
            float s =
                maxScale + (minScale - maxScale) * (step > 0 ? std::min(1.0f, std::abs(d) / step) : 0.0f);
            panel->setLocalScale({s, s, 1});
        }
        // Raised after the built-in scaling, so a listener that sets its own scale has the last
        // word.
        onItemTransition.Invoke(panel, d);
    }
}

}  // namespace engine
