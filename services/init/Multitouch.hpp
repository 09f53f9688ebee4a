// Switches multi-touch input on or off for the scene (off by default, so a toddler's second finger
// does not interfere).
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class Multitouch : public engine::Component {
  public:
    bool _multiTouchEnabled = false;

    void Awake() override;
};

}  // namespace Quenzibo
