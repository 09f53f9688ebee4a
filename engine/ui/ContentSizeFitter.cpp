/*
 * Resizes an object to its own minimum or preferred layout size, one axis at a time, and lists the
 * numbers that result depends on.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = RectTransform::Of(gameObject());
    // An unconstrained axis keeps the size it has.
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

// Appends six numbers in a fixed order: both fit modes, then minimum and preferred size for the
// horizontal axis and the same for the vertical. Both sizes go in whatever the mode is.
void ContentSizeFitter::AppendLayoutInputs(std::vector<double>& out) const {
    auto* rt = RectTransform::Of(gameObject());
    out.insert(out.end(), {static_cast<double>(horizontalFit), static_cast<double>(verticalFit)});
    for (int axis = 0; axis < 2; ++axis)
        out.insert(out.end(),
                   {LayoutUtility::GetMinSize(rt, axis), LayoutUtility::GetPreferredSize(rt, axis)});
}

}  // namespace engine
