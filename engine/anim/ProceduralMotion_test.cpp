/*
 * Evaluates motions at chosen times and compares the offsets with fixed expected numbers. One test
 * walks a table in which each kind appears, checking a point of the movement and then rest at both
 * ends of the state. The other passes scale amounts below the lower limit.
 */
#include "engine/anim/ProceduralMotion.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(ProceduralMotion, RestsAtWholeCyclesAndPeaksBetween) {
    struct Case {
        const char* what;
        ProceduralMotion motion;
        float at;
        MotionOffset peak;
    };
    // Shake runs 4 cycles, so time 1/16 is phase 0.25, where the sine is 1. Sway at 0.25 breathes
    // by 0.05 * sin(45 degrees) = 0.0354.
    const Case cases[] = {
        {"bounce tops at half a cycle", ProceduralMotion::Bounce(0.5f), 0.5f, {{0, 0.5f}, 0, 1}},
        {"dance tilts and hops at a quarter", ProceduralMotion::Dance(0.2f, 10), 0.25f, {{0, 0.2f}, 10, 1}},
        {"dance tilts the other way at three quarters",
         ProceduralMotion::Dance(0.2f, 10),
         0.75f,
         {{0, 0.2f}, -10, 1}},
        {"shake swings and twists", ProceduralMotion::Shake(0.1f, 4, 4), 1.0f / 16, {{0.1f, 0}, 4, 1}},
        {"sway tilts and breathes", ProceduralMotion::IdleSway(6, 0.05f), 0.25f, {{0, 0}, 6, 1.0354f}},
        {"pulse grows at half a cycle", ProceduralMotion::Pulse(0.3f, 2), 0.25f, {{0, 0}, 0, 1.3f}},
        {"spin turns clockwise", ProceduralMotion::Spin(-1), 0.25f, {{0, 0}, -90, 1}},
        {"none stays put", ProceduralMotion{}, 0.3f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MotionOffset o = c.motion.Evaluate(c.at);
        EXPECT_NEAR(o.position.x, c.peak.position.x, 1e-4f);
        EXPECT_NEAR(o.position.y, c.peak.position.y, 1e-4f);
        EXPECT_NEAR(o.rotation, c.peak.rotation, 1e-3f);
        EXPECT_NEAR(o.scale, c.peak.scale, 1e-4f);
        for (float whole : {0.0f, 1.0f}) {
            MotionOffset r = c.motion.Evaluate(whole);
            EXPECT_NEAR(r.position.x, 0, 1e-5f);
            EXPECT_NEAR(r.position.y, 0, 1e-5f);
            EXPECT_NEAR(r.rotation, 0, 1e-3f);
            EXPECT_NEAR(r.scale, 1, 1e-5f);
        }
    }
}

TEST(ProceduralMotion, ScaleFactorsNeverReachZero) {
    // The factory raises -5 to -0.9; at half a cycle the lift is 1, leaving a scale of 0.1.
    EXPECT_GT(ProceduralMotion::Pulse(-5).Evaluate(0.5f).scale, 0.05f);
    EXPECT_GT(ProceduralMotion::IdleSway(0, -2).Evaluate(0.5f).scale, 0.05f);
}
