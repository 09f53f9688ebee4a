// A let's-play cloud panel placed just before a game's panel: tapped when centred it glides the scroll
// on to that game and opens it; tapped from the side it comes to the centre first.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Button.hpp"

namespace Tumblewick {

namespace Menu {
class Menu_GameButton;
}

class Menu_LetsPlayCloudButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::GameObject> _inputBlockerObject;
    std::string _onClickSoundName = "click";

    void OnClick();
    Menu::Menu_GameButton* gameButton() const { return _gameButton.get(); }

    void Awake() override;
    void Start() override;

  private:
    engine::Routine FindGame();
    engine::Routine Launch();

    int _index = -1;
    engine::Handle<Menu::Menu_GameButton> _gameButton;
};

}  // namespace Tumblewick
