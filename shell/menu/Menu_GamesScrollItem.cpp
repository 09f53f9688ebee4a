// One panel of the menu's games scroll.
#include "shell/menu/Menu_GamesScrollItem.hpp"

#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick::Menu {

// Centring restarts the panel's tween and hands its game to the Menu_Manager, leaving pauses the
// tween; a panel without a game button passes null, which stops the music.
GameDataPtr Menu_GamesScrollItem::GameData() const {
    return GameButton ? GameButton->GameData : nullptr;
}

void Menu_GamesScrollItem::OnCentered() {
    if (_centeredAnimation) _centeredAnimation->DORestart();
    if (Menu_Manager* manager = Menu_Manager::Instance()) manager->PlayGameSong(GameData());
}

void Menu_GamesScrollItem::OnUnselected() {
    if (_centeredAnimation) _centeredAnimation->DOPause();
}

}  // namespace Tumblewick::Menu
