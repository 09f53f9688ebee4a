/*
 * Gathers the children that take part in a layout, keeps the sizes reported for each axis, and
 * turns offsets from the top-left corner into anchored positions. The horizontal calculation fills
 * children_ for the rebuild, while change detection collects the children afresh.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->children()) {
        auto* rt = RectTransform::Of(child.get());
        if (rt && child->activeInHierarchy() && !LayoutElement::IsIgnored(child.get())) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_ = LayoutChildren();
}

void LayoutGroup::AppendLayoutInputs(std::vector<double>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<double>(childAlignment)});
    AppendSettings(out);
    // Reads the live children rather than children_, so adding, removing or reordering one changes
    // the list. Positions are left out, so moving a child does not trigger a rebuild.
    for (RectTransform* c : LayoutChildren()) {
        out.push_back(static_cast<double>(c->instanceId()));
        for (int axis = 0; axis < 2; ++axis)
            out.insert(
                out.end(),
                {LayoutUtility::GetMinSize(c, axis), LayoutUtility::GetPreferredSize(c, axis),
                 LayoutUtility::GetFlexibleSize(c, axis), axis == 0 ? c->sizeDelta().x : c->sizeDelta().y,
                 axis == 0 ? c->pivot().x : c->pivot().y});
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    min_[axis] = min;
    preferred_[axis] = preferred;
    flexible_[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + paddingOn(axis);
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    float start = axis == 0 ? padding.left : padding.top;
    // With 400 available, padding 10 + 10, 140 required and centred alignment, this is 10 + 240 *
    // 0.5 = 130. If the children overflow, the slack is negative and centred or far alignment
    // starts before the padding.
    return start + (available - required) * alignmentOnAxis(axis);
}

// Children are anchored to the parent's top-left corner; `pos` runs right on x and down on y.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    Vec2 size = child->sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // With both anchors on the top-left corner, sizeDelta equals the size and positions count from
    // that corner.
    child->setAnchors({0, 1}, {0, 1});
    Vec2 delta = child->sizeDelta();
    Vec2 at = child->anchoredPosition();
    if (axis == 0) {
        delta.x = size;
        at.x = pos + size * child->pivot().x;
    } else {
        delta.y = size;
        // Anchored y grows upwards, hence the signs. For pos 5, size 30 and pivot.y 0.5 the pivot
        // lands at -5 - 15 = -20.
        at.y = -pos - size * (1 - child->pivot().y);
    }
    child->setSizeDelta(delta);
    child->setAnchoredPosition(at);
}

}  // namespace engine
