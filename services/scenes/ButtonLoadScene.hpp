// Loads a scene when its button is clicked, through the scene loader: optionally after an
// interstitial ad, and optionally behind one of the loader's loading screens.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class ButtonLoadScene : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> button;
    bool showInterstitial = false;
    int selectLoadingScreen = -1;  // none
    std::string sceneName;

    void Start() override;
    void OnDestroy() override;

  private:
    void Click();
    engine::Subscription click_ = 0;
};

}  // namespace Quenzibo
