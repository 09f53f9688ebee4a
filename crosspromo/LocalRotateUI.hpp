// A spinner for the loading signs: turns its object about z by rotationSpeed degrees per second of
// scaled time (clockwise with the default), so it stops while the game is paused.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo::CrossPromo {

class LocalRotateUI : public engine::Component {
  public:
    float rotationSpeed = -200;  // scene-set
    void Update() override;
};

}  // namespace Quenzibo::CrossPromo
