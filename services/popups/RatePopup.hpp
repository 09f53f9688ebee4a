// The remote-configured rating prompt: its rate button starts the review once an adult has passed the
// parental gate, its never-again button refuses for good, its close buttons only close it. Rated or
// refused, it is never scheduled again, in this run or any later one.
#pragma once
#include <vector>

#include "engine/core/Object.hpp"
#include "services/popups/RemoteConfigPopup.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class RatePopup : public RemoteConfigPopup {
  public:
    static constexpr const char* PP_RateShown = "RateShown";

    // Scene-set.
    engine::Handle<engine::Button> rateButton, notShowAgainButton;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    // "RateShown" is 1.
    static bool IsShown();

    void Rate();
    void CloseForever();

    void Awake() override;
    void Start() override;
};

}  // namespace Quenzibo
