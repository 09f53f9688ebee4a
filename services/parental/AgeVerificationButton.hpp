// Puts any button behind the parental gate without code: a click opens the gate, and the actions set
// up in the scene run only once an adult has passed it.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class AgeVerificationButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> button;
    engine::Event<> onClickAfterAgeVerification;

    void Start() override;
};

}  // namespace Quenzibo
