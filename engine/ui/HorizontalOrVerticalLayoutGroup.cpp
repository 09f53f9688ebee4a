/*
 * Lays children out in one line, as a row or a column, with the same code for both axes.
 * CalcAlongAxis adds up what the children ask for and stores the totals; SetChildrenAlongAxis
 * reads those totals back to share out the real size, so the calculation for an axis has to run
 * before its placement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child,
                                                                                     int axis) const {
    ChildSizes s{};
    if (controls(axis)) {
        // A controlled child is asked for its layout sizes; otherwise its current size serves as
        // both minimum and preferred, with no wish to grow.
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        s = {size, size, 0};
    }
    if (forcesExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Reverses a copy, so children_ keeps its order.
std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::InArrangement() const {
    std::vector<RectTransform*> list = children_;
    if (reverseArrangement) std::reverse(list.begin(), list.end());
    return list;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float pad = paddingOn(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    bool across = vertical_ != (axis == 1);  // the axis the children are not lined up along
    for (RectTransform* child : children_) {
        ChildSizes s = SizesOf(child, axis);
        // Across the line the largest child decides; along it sizes and gaps add up.
        if (across) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // Each child added a gap, but the last one has none after it.
    if (!across && !children_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    float align = alignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    auto place = [&](RectTransform* child, float pos, float space) {
        if (controls(axis)) {
            SetChildAlongAxis(child, axis, pos, space);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            // The child keeps its own size and is aligned inside its slot: 60 in a slot of 100 at
            // 0.5 moves by 20.
            SetChildAlongAxis(child, axis, pos + (space - own) * align);
        }
    };
    if (across) {
        float inner = size - paddingOn(axis);
        for (RectTransform* child : children_) {
            ChildSizes s = SizesOf(child, axis);
            // A flexible child fills the inner size, others stop at their preferred size. The
            // minimum wins even when it is larger than the room, and the inner max keeps the
            // clamp's bounds in order.
            float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            place(child, GetStartOffset(axis, space), space);
        }
        return;
    }
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    float surplus = size - totalPreferred;
    // Spare room either shifts the whole line by its alignment or, if a child can grow, is
    // divided: 60 spare with weights 1 and 2 gives 20 and 40.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - paddingOn(axis));
        else
            perFlexible = surplus / totalFlexible;
    }
    // With less room than preferred, all children shrink by the same fraction: minimum 100,
    // preferred 200 and size 150 give 0.5. Equal totals are set apart to avoid dividing by zero.
    float minToPreferred =
        totalMin != totalPreferred ? math::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : InArrangement()) {
        ChildSizes s = SizesOf(child, axis);
        // Below the total minimum the fraction is 0, so children keep their minimum and run past
        // the end.
        float space = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        place(child, pos, space);
        pos += space + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<double>& out) const {
    out.insert(out.end(),
               {spacing, static_cast<double>(childForceExpandWidth),
                static_cast<double>(childForceExpandHeight), static_cast<double>(childControlWidth),
                static_cast<double>(childControlHeight), static_cast<double>(reverseArrangement)});
}

}  // namespace engine
