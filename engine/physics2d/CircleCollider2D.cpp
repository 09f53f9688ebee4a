/*
 * Checks a circle's radius and builds its transformed shape.
 */
#include "engine/physics2d/CircleCollider2D.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    TW_CHECK_WARN(radius >= 0, "[CircleCollider2D.setRadius] A radius cannot be negative; kept the old one");
    radius_ = radius;
}

Shape2D CircleCollider2D::ShapeIn(const Affine2D& m) const {
    // Takes the longer transformed axis: scales 1 and 3 turn radius 0.5 into 1.5.
    float scale = std::max(Vec2{m.a, m.c}.Length(), Vec2{m.b, m.d}.Length());
    return Shape2D::Circle(m.Apply(offset()), radius_ * scale);
}

}  // namespace engine
