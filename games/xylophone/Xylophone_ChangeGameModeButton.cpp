// The xylophone's mode button.
#include "games/xylophone/Xylophone_ChangeGameModeButton.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/xylophone/Xylophone_Manager.hpp"
#include "shell/catalog/EventsLauncher.hpp"

namespace Tumblewick::Games::Xylophone {

namespace {

constexpr float kColorFade = 0.5f;
constexpr float kIconScale = 0.15f;

void SetScale(engine::RectTransform* rect, float scale) {
    if (rect) rect->setLocalScale({scale, scale, 1});
}

void SetColor(engine::Image* image, engine::Color color) {
    if (image) image->color = color;
}

}  // namespace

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

void Xylophone_ChangeGameModeButton::OnDestroy() {
    if (_changeVisualsSequence) _changeVisualsSequence->Kill();
    if (_cooldownSequence) _cooldownSequence->Kill();
}

void Xylophone_ChangeGameModeButton::SetDefaultVisualsInstantly() {
    SetColor(_buttonBackgroundImage.get(), _defaultBackgroundColor);
    SetColor(_buttonOutlineImage.get(), _defaultModeOutlineColor);
    SetColor(_buttonShineImage.get(), _defaultShineColor);
    SetScale(_defaultIconsRect.get(), 1);
    SetScale(_songModeIconsRect.get(), 0);
}

void Xylophone_ChangeGameModeButton::PressButton() {
    Xylophone_Manager* manager = Manager();
    if (!manager || !manager->InputEnabled() || _onCooldown) return;
    manager->RegisterInteraction();
    if (_onSongGameMode) {
        manager->EndSong(false);
    } else if (!manager->StartSong()) {
        // No song started (the last one's column is still fading out, or there is none): the button
        // keeps showing free play rather than a song mode that is not there.
        return;
    }
    ToggleGameMode(true);
    _cooldownSequence = engine::Sequence::Create();
    _cooldownSequence->AppendInterval(_cooldownDuration)
        ->OnStart([this] { _onCooldown = true; })
        ->OnComplete([this] { _onCooldown = false; });
}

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
    if (_changeVisualsSequence && _changeVisualsSequence->IsActive()) _changeVisualsSequence->Kill();
    _changeVisualsSequence = engine::Sequence::Create();
    if (punch)
        _changeVisualsSequence->Append(engine::DOPunchScale(transform(), {-0.15f, -0.15f, 0}, 0.35f, 2, 1));
    bool song = _onSongGameMode;
    auto join = [this](engine::Image* image, engine::Color to) {
        if (image) _changeVisualsSequence->Join(engine::DOColor(image, to, kColorFade));
    };
    join(_buttonBackgroundImage.get(), song ? _songModeBackgroundColor : _defaultBackgroundColor);
    join(_buttonOutlineImage.get(), song ? _songModeOutlineColor : _defaultModeOutlineColor);
    join(_buttonShineImage.get(), song ? _songModeShineColor : _defaultShineColor);
    engine::RectTransform* oldIcons = (song ? _defaultIconsRect : _songModeIconsRect).get();
    engine::RectTransform* newIcons = (song ? _songModeIconsRect : _defaultIconsRect).get();
    if (oldIcons) _changeVisualsSequence->Join(engine::DOScale(oldIcons, 0.0f, kIconScale));
    if (newIcons)
        _changeVisualsSequence->Join(engine::DOScale(newIcons, 1.0f, kIconScale)->SetDelay(kIconScale));
}

}  // namespace Tumblewick::Games::Xylophone
