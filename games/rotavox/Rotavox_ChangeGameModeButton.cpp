// The animal wheel's mode button.
#include "games/rotavox/Rotavox_ChangeGameModeButton.hpp"

#include "engine/core/GameObject.hpp"
#include "games/rotavox/Rotavox_Manager.hpp"
#include "games/rotavox/Rotavox_Wheel.hpp"
#include "shell/catalog/EventsLauncher.hpp"

namespace Tumblewick::Games::Rotavox {

Rotavox_Manager* Rotavox_ChangeGameModeButton::Manager() {
    // Looked up on first use and then kept. The result can still be null, so callers check it.
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Rotavox_Manager>();
    return _manager.get();
}

// Built afresh on each call from the current fields, so there is no second copy to keep in step
// with them.
ModeButtonLook Rotavox_ChangeGameModeButton::Look() const {
    return {.background = {_buttonBackgroundImage.get(), _defaultBackgroundColor, _songModeBackgroundColor},
            .outline = {_buttonOutlineImage.get(), _defaultModeOutlineColor, _songModeOutlineColor},
            .shine = {_buttonShineImage.get(), _defaultShineColor, _songModeShineColor},
            .defaultIcons = _defaultIconsRect.get(),
            .otherIcons = _quizModeIconsRect.get()};
}

void Rotavox_ChangeGameModeButton::Awake() {
    _onQuizGameMode = false;
    Look().SetDefaultInstantly();
    auto* rect = engine::RectTransform::Of(gameObject());
    if (rect && _canvasRect && _canvasRect->rect().width < _minCanvasWidthToStayInBottomCorner) {
        // Both anchors go to the top right corner, and the offset is then measured from there:
        // (-110, -110) is 110 in from the right and 110 down.
        rect->setAnchors({1, 1}, {1, 1});
        rect->setAnchoredPosition({_positionInTopCorner.x, _positionInTopCorner.y});
    }
}

void Rotavox_ChangeGameModeButton::Start() {
    Manager();
    if (_button) _button->onClick.Add(this, &Rotavox_ChangeGameModeButton::PressButton);
}

void Rotavox_ChangeGameModeButton::OnDestroy() {
    // The cooldown's callbacks capture `this`, so they must not run once the button is gone.
    if (_changeVisualsSequence) _changeVisualsSequence->Kill();
    if (_cooldownSequence) _cooldownSequence->Kill();
}

void Rotavox_ChangeGameModeButton::PressButton() {
    Rotavox_Manager* manager = Manager();
    if (!manager || !manager->InputEnabled() || !manager->CanInteractWithChangeModeButton || _onCooldown)
        return;
    if (!_wheel || _wheel->IsRotating) return;
    manager->RegisterInteraction();
    // The mode is toggled only after the manager has accepted the change, because StartQuizMode
    // can refuse. Leaving the quiz runs as a coroutine on the manager, and the button doesn't wait
    // for it to end.
    if (_onQuizGameMode)
        manager->StartCoroutine(manager->StopQuizModeRoutine(false));
    else if (!manager->StartQuizMode())
        return;  // nothing to look for: the button stays on free play
    ToggleGameMode(true);
    _cooldownSequence = engine::Sequence::Create();
    // The sequence itself sets and clears _onCooldown, so presses are ignored from its start until
    // _cooldownDuration has passed.
    _cooldownSequence->AppendInterval(_cooldownDuration)
        ->OnStart([this] { _onCooldown = true; })
        ->OnComplete([this] { _onCooldown = false; });
}

void Rotavox_ChangeGameModeButton::ToggleGameMode(bool punch) {
    // Flipped first, because both the event's name and the visuals below are chosen by the new
    // mode.
    _onQuizGameMode = !_onQuizGameMode;
    if (auto* events = EventsLauncher::Instance()) {
        Rotavox_Manager* manager = Manager();
        events->button_tap(_onQuizGameMode ? kQuizModeButtonName : kNormalModeButtonName,
                           manager && manager->GameData ? manager->GameData->SceneName() : "");
    }
    SetCurrentVisuals(punch);
}

void Rotavox_ChangeGameModeButton::SetCurrentVisuals(bool punch) {
    // A change still running is stopped first, so that two sequences don't work on the same
    // colours and icons.
    if (_changeVisualsSequence && _changeVisualsSequence->IsActive()) _changeVisualsSequence->Kill();
    _changeVisualsSequence = Look().Change(transform(), _onQuizGameMode, punch);
}

}  // namespace Tumblewick::Games::Rotavox
