/*
 * Checks overlap and ray tests on bare shapes, without a scene, using squares, circles and a
 * concave L.
 */
#include "engine/physics2d/Shape2D.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Here half is half the side length, so at 45 degrees a corner reaches about 1.414 * half from the
// centre.
Shape2D Square(Vec2 c, float half, float degrees = 0) {
    float r = degrees * kDeg2Rad, cs = std::cos(r) * half, sn = std::sin(r) * half;
    return Shape2D::Polygon({c + Vec2{-cs + sn, -sn - cs}, c + Vec2{cs + sn, sn - cs},
                             c + Vec2{cs - sn, sn + cs}, c + Vec2{-cs - sn, -sn + cs}});
}
// The notch is the missing square from (1, 1) to (3, 3), inside the bounds but outside the shape.
const Shape2D kL = Shape2D::Polygon({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
}  // namespace

TEST(Shape2D, OverlapCases) {
    struct Case {
        const char* what;
        Shape2D a, b;
        bool overlap;
    };
    // Several cases sit close to the limit. The turned square's corner reaches 2.3 - 1.414 =
    // 0.886, inside the edge at 1, but from 2.5 only 1.086. The circle at (1, 1) is 0.414 from the
    // turned square's side, just over its radius of 0.4.
    const Case cases[] = {
        {"squares apart", Square({0, 0}, 1), Square({2.5f, 0}, 1), false},
        {"squares sharing an edge", Square({0, 0}, 1), Square({2, 0}, 1), true},
        {"turned square reaching in by its corner", Square({0, 0}, 1), Square({2.3f, 0}, 1, 45), true},
        {"turned square short of the edge", Square({0, 0}, 1), Square({2.5f, 0}, 1, 45), false},
        {"small square inside a big one", Square({0, 0}, 5), Square({1, 1}, 0.5f), true},
        {"big square around a small one", Square({1, 1}, 0.5f), Square({0, 0}, 5), true},
        {"circle in the notch of an L", kL, Shape2D::Circle({2.2f, 2.2f}, 0.5f), false},
        {"circle touching the L's inner edge", kL, Shape2D::Circle({2, 1.5f}, 0.5f), true},
        {"circle inside the L", kL, Shape2D::Circle({0.5f, 0.5f}, 0.1f), true},
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
        {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
        {"circle near a turned square's flat side", Square({0, 0}, 1, 45), Shape2D::Circle({1, 1}, 0.4f),
         false},
        {"circle at a turned square's corner", Square({0, 0}, 1, 45), Shape2D::Circle({1.8f, 0}, 0.4f), true},
        {"square across the L's notch", kL, Square({2, 2}, 0.4f), false},
        {"bar crossing the L's leg without a corner inside", kL,
         Shape2D::Polygon({{-1, 2}, {2, 2}, {2, 2.2f}, {-1, 2.2f}}), true},
    };
    for (const auto& c : cases) {
        // Both orders must agree, which also covers the operand swap for a circle and a polygon.
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(Shape2D, RaycastAgainstAConcavePolygonStopsAtTheFirstEdge) {
    auto hit = kL.Raycast({5, 2}, {-1, 0}, 100);  // passes the notch, meets the inner edge x = 1
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_NEAR(hit->normal.x, 1, 1e-4f);
    EXPECT_FALSE(kL.Raycast({5, 2}, {1, 0}, 100));
    // A zero direction gives no ray, so it hits nothing.
    EXPECT_FALSE(kL.Raycast({5, 2}, {0, 0}, 100));
}
