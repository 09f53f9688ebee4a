// The xylophone's mode button.
#include "games/xylophone/Xylophone_ChangeGameModeButton.hpp"

#include "games/xylophone/Xylophone_Manager.hpp"
#include "shell/catalog/EventsLauncher.hpp"

namespace Tumblewick::Games::Xylophone {

// Looks the game up on first use and keeps the handle. While none is found the lookup is tried
// again on the next call, so callers must still check for null.
Xylophone_Manager* Xylophone_ChangeGameModeButton::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Xylophone_Manager>();
    return _manager.get();
}

void Xylophone_ChangeGameModeButton::Awake() {
    _onSongGameMode = false;
    SetDefaultVisualsInstantly();
}

void Xylophone_ChangeGameModeButton::Start() {
    Manager();
    if (_button) _button->onClick.Add(this, &Xylophone_ChangeGameModeButton::PressButton);
}

// The cooldown callbacks capture this component, so neither sequence may outlive it.
void Xylophone_ChangeGameModeButton::OnDestroy() {
    if (_changeVisualsSequence) _changeVisualsSequence->Kill();
    if (_cooldownSequence) _cooldownSequence->Kill();
}

// Gathered afresh from the scene-set fields on each call, so the instant and the animated change
// work from the same pictures and colours.
ModeButtonLook Xylophone_ChangeGameModeButton::Look() const {
    return {.background = {_buttonBackgroundImage.get(), _defaultBackgroundColor, _songModeBackgroundColor},
            .outline = {_buttonOutlineImage.get(), _defaultModeOutlineColor, _songModeOutlineColor},
            .shine = {_buttonShineImage.get(), _defaultShineColor, _songModeShineColor},
            .defaultIcons = _defaultIconsRect.get(),
            .otherIcons = _songModeIconsRect.get()};
}

void Xylophone_ChangeGameModeButton::SetDefaultVisualsInstantly() {
    Look().SetDefaultInstantly();
}

void Xylophone_ChangeGameModeButton::PressButton() {
    Xylophone_Manager* manager = Manager();
    // A press refused here does not count as an interaction; one that gets past it does, even when
    // no song then starts.
    if (!manager || !manager->InputEnabled() || _onCooldown) return;
    manager->RegisterInteraction();
    if (_onSongGameMode) {
        manager->EndSong(false);
    } else if (!manager->StartSong()) {
        // No song started (the last one's column is still fading out, or there is none): the button
        // keeps showing free play rather than a song mode that is not there.
        return;
    }
    // Reached only after a song was ended or has really started, so the button's mode follows the
    // game's. The cooldown begins only for such a press.
    ToggleGameMode(true);
    _cooldownSequence = engine::Sequence::Create();
    _cooldownSequence->AppendInterval(_cooldownDuration)
        ->OnStart([this] { _onCooldown = true; })
        ->OnComplete([this] { _onCooldown = false; });
}

// Flips the mode before reporting it, so the event names the mode just entered: leaving free play
// sends song_mode_button. It does not start or end a song itself, which is left to the caller.
void Xylophone_ChangeGameModeButton::ToggleGameMode(bool punch) {
    _onSongGameMode = !_onSongGameMode;
    if (auto* events = EventsLauncher::Instance()) {
        Xylophone_Manager* manager = Manager();
        events->button_tap(_onSongGameMode ? kSongModeButtonName : kNormalModeButtonName,
                           manager && manager->GameData ? manager->GameData->SceneName() : "");
    }
    SetCurrentVisuals(punch);
}

void Xylophone_ChangeGameModeButton::SetCurrentVisuals(bool punch) {
    // An unfinished change is stopped first, so two sequences do not drive the same colours and
    // icons.
    if (_changeVisualsSequence && _changeVisualsSequence->IsActive()) _changeVisualsSequence->Kill();
    _changeVisualsSequence = Look().Change(transform(), _onSongGameMode, punch);
}

}  // namespace Tumblewick::Games::Xylophone
