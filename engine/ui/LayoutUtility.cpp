/*
 * Answers every size query through one template that scans the object's enabled layout elements.
 * The public getters differ only in the lambda that reads an element, where axis 0 means width and
 * any other value means height.
 */
#include "engine/ui/LayoutUtility.hpp"

#include <algorithm>
#include <climits>

#include "engine/ui/EnabledComponents.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {
template <class F>
float Property(const RectTransform* rect, F get, float fallback) {
    // A null rect gives the fallback, as does an object whose elements all report negative values.
    if (!rect) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (ILayoutElement* e : EnabledComponents<ILayoutElement>(rect->gameObject())) {
        float v = get(e);
        // A negative value means "not set" and is skipped before priorities are compared, so a
        // high-priority element reporting -1 cannot hide a lower one reporting 40.
        if (v < 0) continue;
        int priority = e->layoutPriority();
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Property(
        rect, [axis](ILayoutElement* e) { return axis == 0 ? e->minWidth() : e->minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return Property(
        rect,
        [axis](ILayoutElement* e) {
            // The minimum is folded in per element: with minimum 50 and preferred -1 the element
            // counts as 50 instead of being skipped.
            return axis == 0 ? std::max(e->minWidth(), e->preferredWidth())
                             : std::max(e->minHeight(), e->preferredHeight());
        },
        0);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(
        rect, [axis](ILayoutElement* e) { return axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); }, 0);
}

}  // namespace engine
