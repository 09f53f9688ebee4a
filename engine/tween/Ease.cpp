// The Penner easing equations over normalized time, written from their textbook definitions.
#include "engine/tween/Ease.hpp"

#include <cmath>

#include "engine/core/Math.hpp"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kTwoPi = 2 * kPi;

// The power families differ only by their exponent.
float InPow(float t, float n) {
    return std::pow(t, n);
}
// The "in" curve turned about the centre: 1 - In(1 - t).
float OutPow(float t, float n) {
    return 1 - std::pow(1 - t, n);
}
// Each half is a power curve at double speed and half height, since 2^(n-1) * t^n equals (2t)^n /
// 2. For n = 3, t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
float InOutPow(float t, float n) {
    return t < 0.5f ? std::pow(2.0f, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

// Four parabolas of equal curvature, each measured from its own lowest point. Because n is d
// squared, they all meet at height 1: the second is half as wide as the first on either side of
// its low point, rises 0.25 and so is lifted by 0.75. At t = 0.5 it gives 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [](float u, float lift) { return n * u * u + lift; };
    if (t < 1 / d) return arc(t, 0);
    if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
    return arc(t - 2.625f / d, 0.984375f);
}

// The decaying sine of the elastic curves, as it is used by the "in" form: u runs from -1 to 0.
float ElasticWave(float u, float amplitude, float period) {
    // The phase shift s makes the wave exactly -1 at u = 0, which is what brings the curves to
    // their end value. asin(1 / a) has no result for an amplitude below 1, so that is raised to 1,
    // where the shift is a quarter period.
    float a = amplitude, s;
    if (a < 1) {
        a = 1;
        s = period / 4;
    } else {
        s = period / kTwoPi * std::asin(1 / a);
    }
    return a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / period);
}

float Elastic(Ease ease, float t, float amplitude, float period) {
    // The ends are returned outright because the decay only shrinks the wave to 2^-10 of its
    // amplitude, not to zero.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (amplitude < 0) amplitude = 1;
    // The period is a divisor in the wave, so zero takes the default as well as negative values.
    if (period <= 0) period = ease == Ease::InOutElastic ? 0.45f : 0.3f;
    switch (ease) {
        case Ease::InElastic:
            return -ElasticWave(t - 1, amplitude, period);
        case Ease::OutElastic:
            return 1 + ElasticWave(-t, amplitude, period);
        default:
            return t < 0.5f ? -0.5f * ElasticWave(2 * t - 1, amplitude, period)
                            : 1 + 0.5f * ElasticWave(1 - 2 * t, amplitude, period);
    }
}

float Back(Ease ease, float t, float s) {
    // Only a negative value picks the default. Zero is kept and turns the curve into a plain cubic
    // without overshoot.
    if (s < 0) s = kBackOvershoot;
    switch (ease) {
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            return 1 - Back(Ease::InBack, 1 - t, s);
        default:
            // Each half is drawn at half height, which would also halve the dip. The larger factor
            // makes up for it: by default s becomes about 2.595, and the dip stays near 10% of the
            // whole range.
            s *= 1.525f;
            return t < 0.5f ? Back(Ease::InBack, 2 * t, s) / 2 : 1 - Back(Ease::InBack, 2 - 2 * t, s) / 2;
    }
}

}  // namespace

// Time is not clamped here: outside 0 to 1 the polynomial curves run on past their end values,
// while Elastic holds 0 or 1.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // The formula alone would give 2^-10, about 0.001, at t = 0, so the start is set to
            // exactly 0. The other two Expo curves pin their ends for the same reason.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps a time outside the range from putting a negative number under the root
            // and yielding NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, overshootOrAmplitude, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t, overshootOrAmplitude);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace engine
