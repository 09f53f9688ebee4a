/*
 * Checks key lookup by sampling gradients and curves before, on, between and beyond their keys,
 * and by reading empty ones.
 */
#include "engine/fx/Gradient.hpp"

#include <gtest/gtest.h>

#include "engine/fx/Curve.hpp"

using namespace engine;

namespace {
void ExpectColor(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}
}  // namespace

TEST(Gradient, BlendsColourAndAlphaKeysApartAndHoldsTheEnds) {
    // Keys given out of order are sorted; alpha keys have their own times.
    Gradient g({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.2f}, {Color(0, 1, 0), 0.6f}}, {{1, 0}, {0, 0.5f}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.4 the colour is halfway from red at 0.2 to green at 0.6, while the alpha, falling from
    // 1 at 0 to 0 at 0.5, has reached 0.2.
    const Case cases[] = {
        {-1, {1, 0, 0, 1}},      {0.1f, {1, 0, 0, 0.8f}},
        {0.2f, {1, 0, 0, 0.6f}}, {0.4f, {0.5f, 0.5f, 0, 0.2f}},
        {0.6f, {0, 1, 0, 0}},    {0.8f, {0, 0.5f, 0.5f, 0}},
        {1, {0, 0, 1, 0}},       {2, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(g.Evaluate(c.t), c.expected);
    }
    ExpectColor(Gradient().Evaluate(0.3f), Color::White());
    // A quarter of the way from white to black leaves 0.75, and alpha has risen to 0.25.
    ExpectColor(Gradient::TwoColors(Color(1, 1, 1, 0), Color(0, 0, 0, 1)).Evaluate(0.25f),
                {0.75f, 0.75f, 0.75f, 0.25f});
}

TEST(Curve, StraightLinesBetweenSortedKeys) {
    Curve c({{1, 1}, {0, 0}, {0.5f, 2}});
    // This key arrives last but belongs between 0.5 and 1; the sample at 0.875 holds only if
    // AddKey sorts again.
    c.AddKey(0.75f, 0);
    struct Case {
        float t, value;
    };
    const Case cases[] = {{-1, 0},     {0, 0},     {0.25f, 1},     {0.5f, 2},
                          {0.625f, 1}, {0.75f, 0}, {0.875f, 0.5f}, {3, 1}};
    for (const auto& k : cases) EXPECT_NEAR(c.Evaluate(k.t), k.value, 1e-5f) << "at " << k.t;
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
    EXPECT_EQ(Curve::Constant(3).Evaluate(0.9f), 3);
    EXPECT_NEAR(Curve::Linear(2, 0).Evaluate(0.25f), 1.5f, 1e-6f);
}
