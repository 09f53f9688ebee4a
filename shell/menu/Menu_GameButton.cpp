// A game's button on its menu panel.
#include "shell/menu/Menu_GameButton.hpp"

#include "engine/core/Log.hpp"
#include "services/audio/AudioManager.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/menu/Menu_GameButtonOnClickBehaviour.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick::Menu {

// Without GameData the picture and text stay as the scene set them, but the click is still
// connected.
void Menu_GameButton::Awake() {
    if (GameData) {
        if (_gameScreenshot) _gameScreenshot->setSprite(GameData->Screenshot());
        if (_gameNameSetText) _gameNameSetText->SetTextCode(GameData->NameKey());
    }
    if (_button) _button->onClick.Add(this, &Menu_GameButton::OnClick);
}

void Menu_GameButton::OnClick() {
    // Played before the behaviour runs, so the click sounds even when no behaviour is set or the
    // game does not open.
    if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(_onClickSoundName, 1.0f);
    if (_onClickBehaviour) _onClickBehaviour->OnClick();
}

// True only once the scene swap has been asked for. Both refusals come before the tap is reported,
// so a game that does not open sends no event; for the scene Xylophone the reported name is
// Xylophone_button.
bool Menu_GameButton::TryGoToGameScene() {
    Menu_Manager* manager = Menu_Manager::Instance();
    if (!GameData || !manager) return false;
    if (!IsInBuild(GameData->Game())) {
        engine::Log::Info("[Menu_GameButton.TryGoToGameScene] " + GameData->SceneName() +
                          " is not in this build yet");
        return false;
    }
    if (auto* events = EventsLauncher::Instance())
        events->button_tap(GameData->SceneName() + "_button", "menu");
    manager->SwapScene(GameData->SceneName());
    return true;
}

}  // namespace Tumblewick::Menu
