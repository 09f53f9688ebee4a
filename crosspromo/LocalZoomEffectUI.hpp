// A gentle endless pulse: from each enabling, the scale is 1 + m_maxScaleVariation · (sin 2πt + 1) / 2
// at every end of frame, t the scaled seconds since the enabling (one cycle a second).
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo::CrossPromo {

class LocalZoomEffectUI : public engine::Component {
  public:
    float m_maxScaleVariation = 0.5f;  // scene-set, 0.1 to 1
    void OnEnable() override;

  private:
    engine::Routine Pulse();
};

}  // namespace Quenzibo::CrossPromo
