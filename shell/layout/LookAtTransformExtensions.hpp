// Turns a 2D object towards or away from a point: its local +x axis ends up pointing at (or away from)
// the point. Only x and y take part; the object's rotation is replaced, not added to.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

namespace Tumblewick {

class LookAtTransformExtensions {
  public:
    static void LookAt2D(engine::Transform* t, engine::Vec3 worldPosition);
    static void LookAt2D(engine::Transform* t, const engine::Transform* target);
    static void LookAwayFrom2D(engine::Transform* t, engine::Vec3 worldPosition);
    static void LookAwayFrom2D(engine::Transform* t, const engine::Transform* target);

  private:
    // The world angle whose +x axis points from the point towards the object.
    static float AwayAngle(const engine::Transform* t, engine::Vec3 worldPosition);
};

}  // namespace Tumblewick
