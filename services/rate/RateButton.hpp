// A plain button that starts the rating, once an adult has passed the parental gate.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class RateButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> button;

    void ClickRate();

    void Awake() override;
};

}  // namespace Quenzibo
