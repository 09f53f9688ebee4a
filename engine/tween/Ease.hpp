// The easing curves tweens and sequences shape their time with: linear and the Penner families.
// Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between, which is why values
// are interpolated unclamped.
#pragma once
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom curve over normalized time (for curves drawn by designers).
using EaseFunction = std::function<float(float)>;

// Passing this for a parameter picks the curve's own default: overshoot 1.70158 for Back,
// amplitude 1 and period 0.3 (0.45 for InOut) for Elastic.
inline constexpr float kEaseDefault = -1.0f;

// `overshootOrAmplitude` shapes Back (overshoot) and Elastic (amplitude); `period` shapes Elastic
// and is a fraction of the duration. Both are ignored by the other curves.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kEaseDefault,
                   float period = kEaseDefault);

}  // namespace engine
