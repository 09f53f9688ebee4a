// The window's frame rate: sixty a second while anything happens, slow only after the screen has stood
// still, and back to full rate at the first change or touch.
#include <gtest/gtest.h>

#include "engine/core/FramePacer.hpp"

namespace engine {
namespace {

// Runs still frames at the pacer's own rate until `seconds` of real time have passed.
void StandStill(FramePacer& pacer, double seconds) {
    for (double t = 0; t < seconds; t += pacer.Step()) pacer.FrameDone(pacer.Step(), false, false);
}

TEST(FramePacer, SlowsDownOnlyAfterTheScreenStoodStill) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.Idle());
    EXPECT_DOUBLE_EQ(pacer.Step(), FramePacer::kFrame);
    StandStill(pacer, FramePacer::kSettle - 0.05);
    EXPECT_FALSE(pacer.Idle()) << "a short pause, as between two steps of an animation, keeps full rate";
    StandStill(pacer, 0.1);
    EXPECT_TRUE(pacer.Idle());
    EXPECT_DOUBLE_EQ(pacer.Step(), FramePacer::kIdleFrame);
    StandStill(pacer, 30);
    EXPECT_TRUE(pacer.Idle());
}

TEST(FramePacer, AChangeOrATouchBringsFullRateBack) {
    const struct { bool changed, input; } wakes[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& wake : wakes) {
        FramePacer pacer;
        StandStill(pacer, 2);
        ASSERT_TRUE(pacer.Idle());
        pacer.FrameDone(FramePacer::kIdleFrame, wake.changed, wake.input);
        EXPECT_FALSE(pacer.Idle()) << wake.changed << wake.input;
        EXPECT_DOUBLE_EQ(pacer.Step(), FramePacer::kFrame);
        // The settling time starts again from the change.
        StandStill(pacer, FramePacer::kSettle - 0.05);
        EXPECT_FALSE(pacer.Idle());
    }
}

TEST(FramePacer, AnIdleFrameIsNoStall) {
    EXPECT_LT(FramePacer::kIdleFrame + 0.05, FramePacer::kMaxStep);
    EXPECT_LT(FramePacer::kFrame, FramePacer::kIdleFrame);
}

}  // namespace
}  // namespace engine
