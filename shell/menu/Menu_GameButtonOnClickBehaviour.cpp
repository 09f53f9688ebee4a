// What a menu game button's click does.
#include "shell/menu/Menu_GameButtonOnClickBehaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick::Menu {

// A click on an off-centre panel scrolls to it; a click on the centred one tries to open its game
// and plays its particles if that succeeds.
Menu_Manager* Menu_GameButtonOnClickBehaviour::manager() const {
    return Menu_Manager::Instance();
}

void Menu_ScrollGameButtonOnClickBehaviour::OnClick() {
    Menu_Manager* menu = manager();
    if (!menu || !menu->GamesScroll || !menu->GamesScroll->ScrollSnap) return;
    // Read on the first click, not at start-up, because Menu_GamesScroll::Start may still move the
    // panels.
    if (_index < 0) _index = gameObject()->GetSiblingIndex();
    engine::ScrollSnap* snap = menu->GamesScroll->ScrollSnap.get();
    if (snap->CurrentPanel() != _index) {
        snap->GoToPanel(_index);
    } else if (_gameButton && _gameButton->TryGoToGameScene()) {
        menu->PlayScrollGameParticles(_gameButton->GameData);
    }
}

}  // namespace Tumblewick::Menu
