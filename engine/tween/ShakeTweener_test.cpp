/*
 * Plays shakes in fixed steps and checks their bounds, repeatability, direction and fading, with a
 * seeded or replaced random source so that each run is predictable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using ShakeTest = test::TweenFixture;

// Records one value per frame for a shake around (10, 20). A vibrato of 10 over one second gives
// ten segments, so each spans ten of the 100 frames. Seeding comes first because the offsets are
// drawn when the tween starts.
std::vector<Vec2> ShakePath(std::uint32_t seed, float randomness, bool fadeOut = true) {
    TweenManager::SeedRandom(seed);
    Vec2 p{10, 20};
    Tween::Shake<Vec2>([&] { return p; }, [&](Vec2 v) { p = v; }, 1, Vec2(2, 1), 10, randomness, fadeOut);
    std::vector<Vec2> path;
    for (int i = 0; i < 100; ++i) {
        TweenManager::Update(0.01f, 0.01f);
        path.push_back(p);
    }
    return path;
}

TEST_F(ShakeTest, StaysWithinTheStrengthAndEndsAtTheStart) {
    auto path = ShakePath(1, 90);
    float moved = 0;
    for (Vec2 p : path) {
        EXPECT_LE(std::abs(p.x - 10), 2 + 1e-4f);
        EXPECT_LE(std::abs(p.y - 20), 1 + 1e-4f);
        moved = std::max(moved, (p - Vec2(10, 20)).Length());
    }
    EXPECT_GT(moved, 0.5f);
    EXPECT_EQ(path.back(), Vec2(10, 20));
}

TEST_F(ShakeTest, TheSameSeedShakesTheSameWay) {
    EXPECT_EQ(ShakePath(3, 90), ShakePath(3, 90));
    EXPECT_NE(ShakePath(3, 90), ShakePath(4, 90));
}

// Without randomness each turn is exactly 180 degrees, so the offsets swing along one line through
// the start.
TEST_F(ShakeTest, NoRandomnessShakesAlongOneLine) {
    auto path = ShakePath(5, 0);
    Vec2 axis{};
    for (Vec2 p : path) {
        Vec2 offset = (p - Vec2(10, 20)).Scale({0.5f, 1});  // back to a unit-strength frame
        // Near the start value an offset is too short to give a reliable direction.
        if (offset.Length() < 1e-3f) continue;
        if (axis == Vec2{}) axis = offset.Normalized();
        // The absolute value accepts both ends of the line, as the direction flips at every turn.
        EXPECT_NEAR(std::abs(Vec2::Dot(axis, offset.Normalized())), 1, 1e-3);
    }
}

// Equal seeds give equal directions, so only the fade differs. Frames 70 to 90 pass points 7 to 9,
// scaled by 3/9, 2/9 and 1/9.
TEST_F(ShakeTest, FadeOutShrinksTheShake) {
    auto reach = [](const std::vector<Vec2>& path, int from, int to) {
        float r = 0;
        for (int i = from; i < to; ++i) r = std::max(r, (path[i] - Vec2(10, 20)).Length());
        return r;
    };
    auto faded = ShakePath(6, 90, true);
    auto steady = ShakePath(6, 90, false);
    EXPECT_LT(reach(faded, 70, 90), reach(faded, 0, 20));
    EXPECT_GT(reach(steady, 70, 90), reach(faded, 70, 90));
}

TEST_F(ShakeTest, AOneAxisShakeUsesTheInjectedRandomSource) {
    // 0.5 * 2 - 1 is 0, which removes the stray from the turn.
    TweenManager::SetRandomSource([] { return 0.5f; });  // every new direction: straight back
    float angle = 0;
    Tween::Shake<float>([&] { return angle; }, [&](float a) { angle = a; }, 1, 30.0f, 4);
    std::vector<float> peaks;
    for (int i = 1; i <= 4; ++i) {
        TweenManager::Update(0.25f, 0.25f);
        peaks.push_back(angle);
    }
    // Points at 1/4, 2/4, 3/4 of the way, alternating and fading; back at the start at the end.
    ASSERT_EQ(peaks.size(), 4u);
    // Four segments leave three inner points with fades 1, 2/3 and 1/3, so a strength of 30 gives
    // 30, -20 and 10.
    EXPECT_NEAR(peaks[0], 30, 1e-3);
    EXPECT_NEAR(peaks[1], -20, 1e-3);
    EXPECT_NEAR(peaks[2], 10, 1e-3);
    EXPECT_EQ(peaks[3], 0);
}

}  // namespace
}  // namespace engine
