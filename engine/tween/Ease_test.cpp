/*
 * Checks the easing curves by properties they share and by single values. One table lists every
 * curve for the end-point test, and another groups them into families so that the Out and InOut
 * forms can be derived from the In form. The last test samples whole curves to see what the Back
 * and Elastic parameters do.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Kept by hand: a curve added to the enum goes through the end-point test only once it is listed
// here as well.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// In, Out and InOut of one family, and the parameters of "in" that the InOut halves use:
// InOut Back overshoots 1.525 times more, InOut Elastic swings with a 0.45 period.
struct Family {
    Ease in, out, inOut;
    float halfParam = kEaseDefault, halfPeriod = kEaseDefault;
};
constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, kEaseDefault, 0.45f},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, 1.70158f * 1.525f},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EvaluateEase(e, 0), 0, 1e-3);
        EXPECT_NEAR(EvaluateEase(e, 1), 1, 1e-3);
    }
}

TEST(Ease, OutMirrorsInAndInOutJoinsThemAtTheMiddle) {
    for (const auto& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        // Samples run from 0.05 to 0.95, inside the ends that the previous test covers.
        for (float t = 0.05f; t < 1; t += 0.1f) {
            EXPECT_NEAR(EvaluateEase(f.out, t), 1 - EvaluateEase(f.in, 1 - t), 1e-4) << t;
            // InOut at t / 2 must be half the "in" value at t, and its second half the same shape
            // turned about the centre. The family's half parameters go to "in" because InOut
            // adjusts its own defaults internally.
            float half = t / 2, in = EvaluateEase(f.in, t, f.halfParam, f.halfPeriod);
            EXPECT_NEAR(EvaluateEase(f.inOut, half), in / 2, 1e-4) << t;
            EXPECT_NEAR(EvaluateEase(f.inOut, 1 - half), 1 - in / 2, 1e-4) << t;
        }
        EXPECT_NEAR(EvaluateEase(f.inOut, 0.5f), 0.5f, 1e-4);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the formulas: InCirc at 0.6 is 1 - sqrt(0.64) = 0.2, and InExpo at
    // 0.5 is 2^-5 = 0.03125. InBack is negative because it first pulls back below its start.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.2928932f},  {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
}

TEST(Ease, BackAndElasticOvershootAsTheirParametersSay) {
    auto peak = [](Ease e, float a, float p) {
        float best = 0;
        for (float t = 0; t <= 1; t += 0.001f) best = std::max(best, EvaluateEase(e, t, a, p));
        return best;
    };
    EXPECT_NEAR(peak(Ease::OutBack, kEaseDefault, kEaseDefault), 1.1f, 0.01f);  // the classic 10%
    EXPECT_GT(peak(Ease::OutBack, 3, kEaseDefault), peak(Ease::OutBack, kEaseDefault, kEaseDefault));
    // The summed steps may stop just short of t = 1, which does no harm here because the cubic
    // flattens out towards its end.
    EXPECT_NEAR(peak(Ease::OutBack, 0, kEaseDefault), 1, 1e-4);  // no overshoot
    float elastic = peak(Ease::OutElastic, kEaseDefault, kEaseDefault);
    // At t = 0.15 the default wave is at a crest of 2^-1.5, about 0.35, so the curve stands near
    // 1.35.
    EXPECT_GT(elastic, 1.2f);
    EXPECT_GT(peak(Ease::OutElastic, 2, kEaseDefault), elastic);
    // A shorter period swings more often: count the crossings of 1.
    auto crossings = [](float period) {
        int n = 0;
        // Neighbouring samples on opposite sides of 1 give a negative product. The wave crosses
        // once every half period, so about 7 crossings are expected for 0.3 and about 20 for 0.1.
        for (float t = 0.001f; t < 1; t += 0.001f)
            if ((EvaluateEase(Ease::OutElastic, t, 1, period) - 1) *
                    (EvaluateEase(Ease::OutElastic, t - 0.001f, 1, period) - 1) <
                0)
                ++n;
        return n;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.3f));
}

}  // namespace
}  // namespace engine
