/*
 * Pins down the value helpers with worked inputs, mostly at their edges: exact halves, negative
 * numbers, zero divisors and hues past a full turn. Results that pass through a division or a
 * colour conversion are compared with a tolerance where they may not come out exact.
 */
#include "shell/layout/MathExtensions.hpp"

#include <gtest/gtest.h>

#include "engine/testing/LogCapture.hpp"

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using Tumblewick::MathExtensions;

TEST(MathExtensions, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float in, out;
    };
    // Halves on both sides of zero tell this rule from rounding up or away from zero: 2.5 goes
    // down to 2 while 3.5 goes up to 4. For -0.5 the floor is -1, which is odd, so the answer is
    // 0.
    for (Case c : {Case{2.5f, 2},
                   {3.5f, 4},
                   {-2.5f, -2},
                   {-3.5f, -4},
                   {0.5f, 0},
                   {1.5f, 2},
                   {-0.5f, 0},
                   {2.4f, 2},
                   {2.6f, 3},
                   {-2.6f, -3},
                   {7, 7}})
        EXPECT_EQ(MathExtensions::RoundHalfToEven(c.in), c.out) << c.in;
    EXPECT_EQ(MathExtensions::Round({0.5f, 1.5f, -0.5f}), Vec3(0, 2, 0));
}

TEST(MathExtensions, ClampsSnapsAndSets) {
    EXPECT_EQ(MathExtensions::Clamp({3, 4, 0}, 10), Vec3(3, 4, 0));
    // The vector is 5 long, so a limit of 2.5 halves each component.
    Vec3 shortened = MathExtensions::Clamp({3, 4, 0}, 2.5f);
    EXPECT_NEAR(shortened.x, 1.5f, 1e-6);
    EXPECT_NEAR(shortened.y, 2.0f, 1e-6);

    // Truncation, unlike floor, takes -0.4 to 0 and not to -1.
    EXPECT_EQ(MathExtensions::Snap({-0.4f, 2.9f, 0}, 1), Vec3(0, 2, 0));
    EXPECT_EQ(MathExtensions::Snap({1.7f, -1.7f, 5}, 1), Vec3(1, -1, 5));
    // 7 / 2.5 is 2.8, cut to 2 cells, which is 5; 3 / 2.5 is 1.2, cut to one cell, 2.5.
    EXPECT_EQ(MathExtensions::Snap({7, -7, 3}, 2.5f), Vec3(5, -5, 2.5f));

    EXPECT_EQ(MathExtensions::SetX(Vec3(1, 2, 3), 9), Vec3(9, 2, 3));
    EXPECT_EQ(MathExtensions::SetY(Vec3(1, 2, 3), 9), Vec3(1, 9, 3));
    EXPECT_EQ(MathExtensions::SetZ(Vec3(1, 2, 3), 9), Vec3(1, 2, 9));
    EXPECT_EQ(MathExtensions::SetX(Vec2(1, 2), 9), Vec2(9, 2));
    EXPECT_EQ(MathExtensions::SetY(Vec2(1, 2), 9), Vec2(1, 9));
    EXPECT_EQ(MathExtensions::Sqr(-3), 9);
    EXPECT_EQ(MathExtensions::SetA(Color(0.1f, 0.2f, 0.3f, 1), 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(MathExtensions::SetAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0), Color(0.1f, 0.2f, 0.3f, 0));
}

TEST(MathExtensions, ModIsNeverNegativeAndAZeroModulusIsSafe) {
    EXPECT_EQ(MathExtensions::Mod(7, 3), 1);
    EXPECT_EQ(MathExtensions::Mod(-7, 3), 2);
    // A multiple of the modulus answers 0, not the modulus.
    EXPECT_EQ(MathExtensions::Mod(3, 3), 0);
    EXPECT_EQ(MathExtensions::Mod(-1, 5), 4);

    // Created before the two calls whose messages it has to hold.
    engine::test::LogCapture log;
    EXPECT_EQ(MathExtensions::Mod(4, 0), 0);
    EXPECT_EQ(MathExtensions::Snap({1.5f, 2, 3}, 0), Vec3(1.5f, 2, 3));
    EXPECT_TRUE(log.Contains("[MathExtensions.Mod]"));
    EXPECT_TRUE(log.Contains("[MathExtensions.Snap]"));
}

TEST(MathExtensions, ChangeColorHSVScalesEachChannelAndAnswersOpaque) {
    // Channels may be off by rounding, but alpha has to match exactly.
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               a.a == b.a;
    };
    Color halfSeeThrough{0.8f, 0.4f, 0.2f, 0.5f};
    // Multipliers of 1 should give the same colour back, with only alpha changed, from 0.5 to 1.
    EXPECT_TRUE(near(MathExtensions::ChangeColorHSV(halfSeeThrough, 1, 1, 1), Color(0.8f, 0.4f, 0.2f, 1)));
    // Value doubled: bright values are kept above 1.
    EXPECT_TRUE(near(MathExtensions::ChangeColorHSV({0.8f, 0.4f, 0.2f}, 1, 1, 2), Color(1.6f, 0.8f, 0.4f)));
    // No saturation: grey at the same value.
    EXPECT_TRUE(near(MathExtensions::ChangeColorHSV({1, 0, 0}, 1, 0, 1), Color(1, 1, 1)));
    // Red's hue (0) stays red; green (1/3) times 2 is blue (2/3); blue times 2 wraps to green.
    EXPECT_TRUE(near(MathExtensions::ChangeColorHSV({0, 1, 0}, 2, 1, 1), Color(0, 0, 1)));
    EXPECT_TRUE(near(MathExtensions::ChangeColorHSV({0, 0, 1}, 2, 1, 1), Color(0, 1, 0)));
}
