/*
 * Turns an object about z by a single angle, the one leading from the point to the object; looking
 * at the point is that angle less half a turn. The overloads taking a target check it, then pass
 * its position on to the point overloads, which check the object itself.
 */
#include "shell/layout/LookAtTransformExtensions.hpp"

#include <cmath>

#include "engine/core/Check.hpp"

namespace Tumblewick {
namespace {
// Degrees per radian from the single-precision pi the angles have always been computed with.
constexpr float kDegreesPerRadian = 180.0f / 3.1415927f;
}  // namespace

// An object at (1, 1) and a point at (4, 1) give atan2(0, -3), 180 degrees, so LookAt2D sets 0.
// When both coincide, atan2(0, 0) answers 0.
float LookAtTransformExtensions::AwayAngle(const engine::Transform* t, engine::Vec3 worldPosition) {
    engine::Vec3 self = t->position();
    return std::atan2(self.y - worldPosition.y, self.x - worldPosition.x) * kDegreesPerRadian;
}

void LookAtTransformExtensions::LookAt2D(engine::Transform* t, engine::Vec3 worldPosition) {
    TW_CHECK(t, "[LookAtTransformExtensions.LookAt2D] no object to turn");
    t->setEulerZ(AwayAngle(t, worldPosition) - 180.0f);
}

void LookAtTransformExtensions::LookAt2D(engine::Transform* t, const engine::Transform* target) {
    TW_CHECK(target, "[LookAtTransformExtensions.LookAt2D] no target to look at");
    LookAt2D(t, target->position());
}

void LookAtTransformExtensions::LookAwayFrom2D(engine::Transform* t, engine::Vec3 worldPosition) {
    TW_CHECK(t, "[LookAtTransformExtensions.LookAwayFrom2D] no object to turn");
    t->setEulerZ(AwayAngle(t, worldPosition));
}

void LookAtTransformExtensions::LookAwayFrom2D(engine::Transform* t, const engine::Transform* target) {
    TW_CHECK(target, "[LookAtTransformExtensions.LookAwayFrom2D] no target to look away from");
    LookAwayFrom2D(t, target->position());
}

}  // namespace Tumblewick
