// Base of a popup that offers a rewarded ad behind a button: the button can be pressed only while a
// rewarded ad is loaded, a press shows the ad, and each reward earned by that ad reaches the subclass,
// which decides what the reward is (and none once the popup is gone).
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class Popup;

class RewardedButtonPopup : public engine::Component {
  public:
    // Scene values.
    engine::Handle<Popup> _popup;
    engine::Handle<engine::Button> _rewardedButton;

    Popup* popup() const { return _popup.get(); }

    void Start() override;
    void OnDestroy() override;

  protected:
    // Once per reward earned by the rewarded ad this button started.
    virtual void OnRewardedCompleted() = 0;

  private:
    void Watch();
    void SetInteractable(bool interactable);
};

}  // namespace Quenzibo
