/*
 * Runs an endless coroutine, started on enabling, that rewrites the object's scale.
 */
#include "crosspromo/LocalZoomEffectUI.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace Quenzibo::CrossPromo {

void LocalZoomEffectUI::OnEnable() {
    StartCoroutine(Pulse());
}

engine::Routine LocalZoomEffectUI::Pulse() {
    float start = engine::Time::time();
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        float t = engine::Time::time() - start;
        // The sine is shifted into 0 to 1, so with 0.5 the scale is 1.25 at t = 0 and 1.5 at t =
        // 0.25.
        float s = 1 + m_maxScaleVariation * (std::sin(2 * std::numbers::pi_v<float> * t) + 1) / 2;
        transform()->setLocalScale({s, s, s});
    }
}

}  // namespace Quenzibo::CrossPromo
