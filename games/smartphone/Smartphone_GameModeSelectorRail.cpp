#include "games/smartphone/Smartphone_GameModeSelectorRail.hpp"

#include "games/smartphone/Smartphone_GameModeSelector.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_GameModeSelectorRail::OnPointerDown(engine::PointerEventData&) {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Smartphone_Manager>();
    if (!_manager || !_manager->InputEnabled() || !_gameModeSelector || _gameModeSelector->IsToggling) return;
    _gameModeSelector->ToggleGameMode();
}

}  // namespace Tumblewick::Games::Smartphone
