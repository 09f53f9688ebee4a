// Asks for confirmation before the app quits on the back key. The back press that closes a popup does
// not also open the confirmation, and a back press on the open confirmation closes it.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class Popup;

class ExitPanel : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<Popup> _popup;
    engine::Handle<engine::Button> exitButton;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    void Awake() override;
    void Update() override;

  private:
    bool prevFrameWithPopupsClosed = false;
};

}  // namespace Quenzibo
