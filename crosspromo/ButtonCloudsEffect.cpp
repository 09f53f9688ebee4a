#include "crosspromo/ButtonCloudsEffect.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/ui/RawImage.hpp"

namespace Quenzibo::CrossPromo {

// The engine steps no fixed physics for the UI: each frame's scaled time stands in for the step.
void ButtonCloudsEffect::Update() {
    auto* picture = GetComponent<engine::RawImage>();
    if (!picture) return;
    m_UV = std::fmod(m_UV + m_speed * engine::Time::deltaTime(), 1.0f);  // the texture repeats
    picture->uvRect = {m_UV, 0, m_size, m_size};
}

}  // namespace Quenzibo::CrossPromo
