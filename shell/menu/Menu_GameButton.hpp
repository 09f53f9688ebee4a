// A game's button on its menu panel: shows the game's picture and name, plays the click and hands the
// click to its behaviour; TryGoToGameScene reports the tap and opens the game's scene.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "services/localization/SetText.hpp"
#include "shell/catalog/GameData.hpp"

namespace Tumblewick::Menu {

class Menu_GameButtonOnClickBehaviour;

class Menu_GameButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    GameDataPtr GameData;
    engine::Handle<engine::Image> _gameScreenshot;
    engine::Handle<Quenzibo::SetText> _gameNameSetText;
    engine::Handle<Menu_GameButtonOnClickBehaviour> _onClickBehaviour;
    std::string _onClickSoundName = "click";

    bool TryGoToGameScene();
    void OnClick();

    void Awake() override;
};

}  // namespace Tumblewick::Menu
