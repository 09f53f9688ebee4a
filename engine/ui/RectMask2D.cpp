/*
 * Tests a screen point against the object's own rectangle; without a RectTransform every point
 * counts as inside.
 */
#include "engine/ui/RectMask2D.hpp"

#include "engine/ui/RectTransformUtility.hpp"

namespace engine {

bool RectMask2D::Contains(Vec2 screenPosition, const Camera* camera) const {
    auto* rt = RectTransform::Of(gameObject());
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, screenPosition, camera);
}

}  // namespace engine
