// Clouds drifting slowly sideways behind the "More Games" button: the raw picture's texture window
// moves m_speed texture widths a second and shows m_size repeats each way.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo::CrossPromo {

class ButtonCloudsEffect : public engine::Component {
  public:
    float m_speed = 0.02f;  // scene-set
    float m_size = 2;       // scene-set
    void Update() override;

  private:
    float m_UV = 0;
};

}  // namespace Quenzibo::CrossPromo
