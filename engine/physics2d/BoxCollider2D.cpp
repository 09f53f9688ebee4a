/*
 * Checks a box's size and builds its shape from four transformed corners.
 */
#include "engine/physics2d/BoxCollider2D.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    // Zero is allowed; a negative side leaves the old size in place.
    TW_CHECK_WARN(size.x >= 0 && size.y >= 0,
                  "[BoxCollider2D.setSize] A size cannot be negative; kept the old one");
    size_ = size;
}

Shape2D BoxCollider2D::ShapeIn(const Affine2D& m) const {
    Vec2 h = size_ * 0.5f, o = offset();
    // Each corner is transformed separately, so rotation and uneven scale both carry through.
    return Shape2D::Polygon({m.Apply(o + Vec2{-h.x, -h.y}), m.Apply(o + Vec2{h.x, -h.y}),
                             m.Apply(o + Vec2{h.x, h.y}), m.Apply(o + Vec2{-h.x, h.y})});
}

}  // namespace engine
