// A testers' button that asks the ads service for an interstitial. Debug builds only: a child's build
// has no way to summon an ad.
#pragma once
#include "engine/core/Component.hpp"

namespace engine {
class Button;
}

namespace Quenzibo::DEBUG {

class ShowInterstitialButton : public engine::Component {
  public:
    engine::Button* button = nullptr;  // scene value

    void Awake() override;
};

}  // namespace Quenzibo::DEBUG
