// Keeps the screen on and draws at the display's own frame rate while its scene runs.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class NeverSleepPhone : public engine::Component {
  public:
    void Start() override;
};

}  // namespace Quenzibo
