// A let's-play cloud panel of the games scroll.
#include "shell/menu/Menu_LetsPlayCloudButton.hpp"

#include "engine/core/Log.hpp"
#include "services/audio/AudioManager.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_Manager.hpp"

namespace Tumblewick {

namespace {

engine::ScrollSnap* Snap() {
    auto* menu = Menu::Menu_Manager::Instance();
    return menu && menu->GamesScroll ? menu->GamesScroll->ScrollSnap.get() : nullptr;
}

}  // namespace

void Menu_LetsPlayCloudButton::Awake() {
    if (_button) _button->onClick.Add(this, &Menu_LetsPlayCloudButton::OnClick);
}

void Menu_LetsPlayCloudButton::Start() {
    StartCoroutine(FindGame());
}

engine::Routine Menu_LetsPlayCloudButton::FindGame() {
    co_await engine::WaitUntil([] {
        auto* menu = Menu::Menu_Manager::Instance();
        return !menu || (menu->GamesScroll && menu->GamesScroll->ScrollIsEnabled());
    });
    auto* menu = Menu::Menu_Manager::Instance();
    if (!menu || !menu->GamesScroll) co_return;
    _index = gameObject()->GetSiblingIndex();
    // Logged by the lookup when the next panel has no game (or there is no next panel).
    _gameButton = menu->GamesScroll->GetGameButtonWithIndex(_index + 1);
}

void Menu_LetsPlayCloudButton::OnClick() {
    if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(_onClickSoundName, 1.0f);
    engine::ScrollSnap* snap = Snap();
    if (!snap || _index < 0) return;
    if (snap->CurrentPanel() == _index)
        StartCoroutine(Launch());
    else
        snap->GoToPanel(_index);
}

// Without a game on the next panel there is nothing to open: the cloud stays where it is and the menu
// stays touchable.
engine::Routine Menu_LetsPlayCloudButton::Launch() {
    engine::ScrollSnap* snap = Snap();
    if (!_gameButton || !snap) {
        engine::Log::Warning("[Menu_LetsPlayCloudButton.Launch] no game on the panel after the cloud");
        co_return;
    }
    if (_inputBlockerObject) _inputBlockerObject->SetActive(true);
    snap->GoToPanel(_index + 1);
    co_await engine::WaitUntil([snap] { return snap->isSettled(); });
    if (_inputBlockerObject) _inputBlockerObject->SetActive(false);
    if (_gameButton) _gameButton->TryGoToGameScene();
}

}  // namespace Tumblewick
