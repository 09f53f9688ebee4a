/*
 * Sorts the keys after each change, because the lookup behind Evaluate searches them by time.
 */
#include "engine/fx/Curve.hpp"

#include "engine/core/Math.hpp"

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    detail::SortKeys(keys_);
}

void Curve::AddKey(float time, float value) {
    keys_.push_back({time, value});
    detail::SortKeys(keys_);
}

float Curve::Evaluate(float time) const {
    // SampleKeys reads the first and last key, so it needs at least one.
    if (keys_.empty()) return 0;
    return detail::SampleKeys(
        keys_, time, [](const CurveKey& k) { return k.value; },
        [](float a, float b, float f) { return math::Lerp(a, b, f); });
}

}  // namespace engine
