// Opens a registered remote-configured popup by its name when its button is clicked.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class ButtonForceOpenRemoteConfigPopup : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    std::string _popupName;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription click_ = 0;
};

}  // namespace Quenzibo
