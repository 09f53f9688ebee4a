/*
 * Checks the turning helpers by the direction the object's x axis ends up facing, not by the raw
 * angle, and checks that missing objects are logged.
 */
#include "shell/layout/LookAtTransformExtensions.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/testing/Harness.hpp"

using engine::GameObject;
using engine::Vec3;
using Tumblewick::LookAtTransformExtensions;

namespace {
// The object's +x axis in world space.
engine::Vec2 Facing(const engine::Transform* t) {
    return t->right();
}
}  // namespace

TEST(LookAtTransformExtensions, PointsTheXAxisTowardsOrAwayFromAPoint) {
    engine::test::Harness h;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->setLocalEulerZ(30);  // the world rotation is replaced, whatever the parent's
    GameObject* arrow = GameObject::Create("arrow", parent);
    // The depth of 5 differs from that of every point below, which shows that z has no effect on
    // the turn.
    arrow->transform()->setPosition({1, 1, 5});
    arrow->transform()->setLocalEulerZ(77);

    struct Case {
        Vec3 point;
        engine::Vec2 towards;
    };
    // Seen from (1, 1), the points lie to the right, straight up, and at (-3, -3), which is
    // (-0.7071, -0.7071) at unit length.
    for (Case c :
         {Case{{4, 1, -3}, {1, 0}}, {{1, 5, 0}, {0, 1}}, {{-2, -2, 0}, {-0.70710678f, -0.70710678f}}}) {
        LookAtTransformExtensions::LookAt2D(arrow->transform(), c.point);
        EXPECT_NEAR(Facing(arrow->transform()).x, c.towards.x, 1e-5);
        EXPECT_NEAR(Facing(arrow->transform()).y, c.towards.y, 1e-5);
        LookAtTransformExtensions::LookAwayFrom2D(arrow->transform(), c.point);
        EXPECT_NEAR(Facing(arrow->transform()).x, -c.towards.x, 1e-5);
        EXPECT_NEAR(Facing(arrow->transform()).y, -c.towards.y, 1e-5);
    }

    GameObject* target = GameObject::Create("target");
    target->transform()->setPosition({1, -3, 0});
    LookAtTransformExtensions::LookAt2D(arrow->transform(), target->transform());
    // The target is straight below: atan2(4, 0) is 90, less 180 is -90. DeltaAngle compares the
    // angles as directions, so 270 would pass too.
    EXPECT_NEAR(engine::math::DeltaAngle(arrow->transform()->eulerZ(), -90), 0, 1e-4);
    LookAtTransformExtensions::LookAwayFrom2D(arrow->transform(), target->transform());
    EXPECT_NEAR(engine::math::DeltaAngle(arrow->transform()->eulerZ(), 90), 0, 1e-4);
}

TEST(LookAtTransformExtensions, MissingObjectsAreReported) {
    engine::test::Harness h;
    // Each call leaves out a different argument, so the object check and the target check are both
    // reached.
    LookAtTransformExtensions::LookAt2D(nullptr, Vec3{1, 1, 0});
    LookAtTransformExtensions::LookAwayFrom2D(GameObject::Create("a")->transform(), nullptr);
    EXPECT_TRUE(h.log.Contains("[LookAtTransformExtensions.LookAt2D]"));
    EXPECT_TRUE(h.log.Contains("[LookAtTransformExtensions.LookAwayFrom2D]"));
}
