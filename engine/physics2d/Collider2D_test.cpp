/*
 * Checks where colliders end up in the world by testing points just inside and just outside the
 * expected outline. Each case builds an object, gives it a transform and a collider, and mostly
 * asks OverlapPoint, so the transform, the offset and the shape test are exercised together. No
 * physics step is needed, because the shape is computed on demand.
 */
#include "engine/physics2d/Collider2D.hpp"

#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
// A transform whose local position is computed, as a UI rect transform's is.
struct PinnedTransform : Transform {
    Vec3 localPosition() const override { return {100, 50, 0}; }
};

struct PointCase {
    Vec2 point;
    bool inside;
};

// Reports the failing point, as one call checks many of them.
void ExpectPoints(const Collider2D* c, std::initializer_list<PointCase> cases) {
    for (const auto& p : cases)
        EXPECT_EQ(c->OverlapPoint(p.point), p.inside) << "point (" << p.point.x << ", " << p.point.y << ")";
}
}  // namespace

TEST(Collider2D, ConcavePolygonPointTestHonoursTheNotchAndTheOffset) {
    test::Harness h;
    GameObject* go = GameObject::Create("L");
    go->transform()->setLocalPosition({10, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->setPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});  // an L
    // Together with the object at x = 10, the outline is shifted by 9. The point (11.5, 2.5) is
    // therefore (2.5, 2.5) in the L, which lies in the notch.
    poly->setOffset({-1, 0});
    ExpectPoints(poly, {{{9.5f, 0.5f}, true},
                        {{11.5f, 0.5f}, true},
                        {{9.5f, 2.5f}, true},
                        {{11.5f, 2.5f}, false},  // in the notch
                        {{9, 3}, true},          // on a corner
                        {{8.9f, 1}, false},
                        {{12.1f, 0.5f}, false}});
}

TEST(Collider2D, RotatedAndScaledBoxFollowsTheWorldMatrix) {
    test::Harness h;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->setLocalScale({2, 2, 1});
    GameObject* go = GameObject::Create("Box", parent);
    go->transform()->setLocalEulerZ(45);
    auto* box = go->AddComponent<BoxCollider2D>();  // 1x1 locally, 2x2 in the world, turned 45 degrees
    // The turned square covers |x| + |y| up to about 1.414. So (0.8, 0.8), with sum 1.6, is
    // outside, and (0.65, 0.65), with sum 1.3, is inside.
    ExpectPoints(box, {{{1.35f, 0}, true},          // a corner points along x at sqrt(2)
                       {{1.45f, 0}, false},
                       {{0.8f, 0.8f}, false},  // beyond the edge along the diagonal
                       {{0.65f, 0.65f}, true},
                       {{0, -1.35f}, true}});
    // A negative side is refused as a whole, so the valid 1 is not stored separately.
    box->setSize({-1, 1});
    EXPECT_EQ(box->size(), (Vec2{1, 1}));
}

TEST(Collider2D, CircleUsesTheLargerScaledRadius) {
    test::Harness h;
    GameObject* go = GameObject::Create("Ball");
    go->transform()->setLocalScale({1, 3, 1});
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->setOffset({1, 1});  // the offset scales too: the centre is at (1, 3), the radius 1.5
    // The circle spans y from 1.5 to 4.5 and x up to 2.5. The hit at x = 2.4 shows that the larger
    // radius applies along the less scaled axis too.
    ExpectPoints(
        circle,
        {{{2.4f, 3}, true}, {{1, 4.45f}, true}, {{1, 1.55f}, true}, {{1, 1.45f}, false}, {{2.6f, 3}, false}});
}

TEST(Collider2D, ComputedTransformsPlaceTheShape) {
    test::Harness h;
    GameObject* go = GameObject::Create("Button");
    go->AddComponent<PinnedTransform>();
    auto* box = go->AddComponent<BoxCollider2D>();
    box->setSize({40, 20});
    // Centred on the computed position, the box covers x from 80 to 120 and y from 40 to 60.
    ExpectPoints(box, {{{100, 50}, true}, {{119, 59}, true}, {{121, 50}, false}, {{0, 0}, false}});
}

TEST(Collider2D, DegeneratePolygonTouchesNothingAndSaysSo) {
    test::Harness h;
    auto* poly = GameObject::Create("Line")->AddComponent<PolygonCollider2D>();
    // Two points enclose no area. The call logs, and the resulting shape contains and overlaps
    // nothing.
    poly->setPoints({{0, 0}, {1, 1}});
    EXPECT_TRUE(h.log.Contains("[PolygonCollider2D.setPoints]"));
    EXPECT_FALSE(poly->OverlapPoint({0, 0}));
    EXPECT_FALSE(poly->WorldShape().Overlaps(Shape2D::Circle({0, 0}, 5)));
}
