// One panel of the menu's games scroll: a game's panel (with its game button) or a panel without a
// game, such as a let's-play cloud. Centred, it plays its tween and its game's song.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "shell/catalog/GameData.hpp"

namespace Tumblewick::Menu {

class Menu_GameButton;

class Menu_GamesScrollItem : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<Menu_GameButton> GameButton;
    engine::Handle<engine::TweenAnimation> _centeredAnimation;

    // The game button's game; null without a game button.
    GameDataPtr GameData() const;
    void OnCentered();
    void OnUnselected();
};

}  // namespace Tumblewick::Menu
