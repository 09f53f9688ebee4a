/*
 * Drives rotation tweens with linear easing and compares the angle at set times, for each rotate
 * mode and for incremental loops.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using RotationTest = test::TweenFixture;

TEST_F(RotationTest, ModesTakeTheShortWayOrGoBeyondAFullTurn) {
    struct Case {
        RotateMode mode;
        float start, end;
        // Angles after 0.25, 0.5 and 1 s, not wrapped to one turn. Fast from 350 to 10 has a
        // shortest difference of +20, so it passes 355 and 360 and ends at 370.
        float atQuarter, atHalf, final;
    };
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 355, 360, 370},  // through 0, not back round through 180
        {RotateMode::Fast, 0, 270, -22.5f, -45, -90},
        {RotateMode::Fast, 0, 720, 0, 0, 0},                 // the same orientation: nothing to do
        {RotateMode::FastBeyond360, 0, 720, 180, 360, 720},  // spins twice
        {RotateMode::FastBeyond360, 350, 10, 265, 180, 10},
        {RotateMode::LocalAxisAdd, 30, 720, 210, 390, 750},
        {RotateMode::WorldAxisAdd, 30, -90, 7.5f, -15, -60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << ": " << c.start << " to " << c.end);
        // A tween's lambdas refer to the angle of their own loop pass, so none may carry over into
        // the next case.
        TweenManager::Reset();
        float angle = c.start;
        Tween::Rotate([&] { return angle; }, [&](float a) { angle = a; }, c.end, 1, c.mode)
            ->SetEase(Ease::Linear);
        TweenManager::Update(0.25f, 0.25f);
        EXPECT_NEAR(angle, c.atQuarter, 1e-3);
        TweenManager::Update(0.25f, 0.25f);
        EXPECT_NEAR(angle, c.atHalf, 1e-3);
        TweenManager::Update(0.5f, 0.5f);
        EXPECT_NEAR(angle, c.final, 1e-3);
    }
}

TEST_F(RotationTest, IncrementalLoopsKeepTurning) {
    float angle = 0;
    Tween::Rotate([&] { return angle; }, [&](float a) { angle = a; }, 360, 1, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, LoopType::Incremental);
    // One long update spans two whole loops and half of the third: 360 + 360 + 180 = 900. Loops
    // that restarted would show 180.
    TweenManager::Update(2.5f, 2.5f);
    EXPECT_NEAR(angle, 900, 1e-3);
}

}  // namespace
}  // namespace engine
