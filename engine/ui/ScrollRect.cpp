/*
 * Scrolls a content rectangle inside a view by changing the content's anchored position.
 * UpdateBounds measures both in the view's local space, and CalculateOffset uses those bounds to
 * tell how far a proposed move must be corrected to leave no gap. Dragging sets the position
 * directly from the cursor; LateUpdate then either measures the velocity of the drag or, once
 * released, applies spring and inertia. Bounds go stale when the content moves, so the code
 * refreshes them before reading and after each move.
 */
#include "engine/ui/ScrollRect.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Time.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// The stretch left when pulling `overStretching` past the edge of a view `viewSize` long.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would divide by zero below.
    if (viewSize <= 0) return 0;
    // Rises ever more slowly and stays below the view's length: a pull of 100 on a view of 200
    // gives 1 - 1 / 1.275, about 0.216, so some 43 units of stretch.
    float pulled = 1 - 1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1);
    return pulled * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The step went past the target, so it lands there and stops instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.get() : RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    viewBounds_ = view ? view->rect() : Rect{};
    RectTransform* c = content.get();
    if (!c || !view) {
        contentBounds_ = {};
        return;
    }
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (auto& corner : corners) {
        // Going through world space takes in the content's own scale and rotation; the bounds are
        // the box around the four resulting corners.
        Vec2 p = view->InverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    // Content smaller than the view counts as view-sized, around where its pivot puts it.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Size(viewBounds_, axis) - At(size, axis);
        if (excess <= 0) continue;
        Vec2 pivot = c->pivot();
        // Pads on the side away from the pivot: a view 200 high, content 100 high and pivot y 1
        // move the centre down 50, so the top edge stays and the added space lies below.
        At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
        At(size, axis) = Size(viewBounds_, axis);
    }
    contentBounds_ = Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    // `delta` is a move not yet made; the result is what must be added to it, and zero means the
    // move fits or is unrestricted.
    Vec2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
    if (horizontal) {
        // A negative toMin is a gap at the low edge and a positive toMax one at the high edge.
        // Content counts as at least view-sized, so both cannot occur together. With the view's
        // left at -100 and the content's at -80, toMin is -20 and pulls the content back by 20.
        float toMin = viewBounds_.xMin() - lo.x, toMax = viewBounds_.xMax() - hi.x;
        if (toMin < -0.001f)
            offset.x = toMin;
        else if (toMax > 0.001f)
            offset.x = toMax;
    }
    if (vertical) {
        float toMin = viewBounds_.yMin() - lo.y, toMax = viewBounds_.yMax() - hi.y;
        if (toMax > 0.001f)
            offset.y = toMax;
        else if (toMin < -0.001f)
            offset.y = toMin;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the drag or the inertia asked
    // for.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->setAnchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& local) const {
    // Uses the camera of the press, so the start and all later cursor points of a drag are
    // converted the same way.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                    e.pressEventCamera.get(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Drops any leftover speed, so content still gliding from an earlier drag stops.
    if (e.button == PointerEventData::InputButton::Left) velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !content) return;
    UpdateBounds();
    // Stays zero if the conversion below fails.
    pointerStart_ = {};
    LocalCursor(e, pointerStart_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vec2 cursor;
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !content || !LocalCursor(e, cursor))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so edge corrections do not add
    // up and the content meets the cursor again on the way back.
    Vec2 position = contentStart_ + (cursor - pointerStart_);
    // The bounds describe the content where it is now, so the move is passed relative to its
    // current position.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has just brought the content back to the edge; this gives part of the pull
        // back. With offset -100 on a view of 200 the content ends about 43 past the edge instead
        // of 100.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (dt > 0) {
        // While dragging, the cursor owns the position, so neither spring nor inertia may move it.
        if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
            Vec2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = At(velocity, axis);
                // The spring takes precedence over inertia and starts from the current velocity,
                // so a fling past the edge slows and returns smoothly.
                if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                    float from = At(position, axis);
                    At(position, axis) = SmoothDamp(from, from + At(offset, axis), v, elasticity, dt);
                    if (std::abs(v) < 1) v = 0;
                } else if (inertia) {
                    // Raising the rate to the power dt makes the slowdown independent of the frame
                    // rate: at a rate of 0.25, half a second leaves half the speed.
                    v *= std::pow(decelerationRate, dt);
                    // The decay alone would never reach zero, so a small speed is cut off to let
                    // the content come to rest.
                    if (std::abs(v) < 1) v = 0;
                    At(position, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // prevPosition_ still holds the position of an earlier pass, so this must run before
            // it is updated below. Blending by dt * 10, a fifth at 0.02 seconds, evens out jerky
            // movement, and the result is the speed used on release.
            Vec2 moved = (c->anchoredPosition() - prevPosition_) / dt;
            velocity = Vec2::Lerp(velocity, moved, dt * 10);
        }
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        // The first pass only records the state, so listeners hear of changes and not of the
        // initial layout.
        bool first = !hasPrev_;
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view. With 300 hidden, the view's low edge at -100
        // and the content's at -250, the result is 150 / 300 = 0.5; 0 shows the content's left or
        // bottom end.
        float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
        // With nothing to scroll the division would be meaningless, so the answer is one end or
        // the other.
        if (hidden <= 0.001f)
            At(out, axis) = Min(viewBounds_, axis) > Min(contentBounds_, axis) ? 1.0f : 0.0f;
        else
            At(out, axis) = (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
    // The reverse of normalizedPosition(): value 0.5 with 300 hidden and the view's low edge at
    // -100 puts the content's low edge at -250. The value is not clamped, so one outside 0 to 1
    // moves the content past its edge.
    float wantedMin = Min(viewBounds_, axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    float moved = At(position, axis) + wantedMin - Min(contentBounds_, axis);
    if (std::abs(At(position, axis) - moved) > 0.01f) {
        At(position, axis) = moved;
        c->setAnchoredPosition(position);
        // A jump cancels the glide on this axis, which would otherwise carry the content on from
        // the new place. A move of 0.01 or less changes nothing and keeps the speed.
        At(velocity, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
