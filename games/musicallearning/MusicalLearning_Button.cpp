// The carousel's button: taps, the press punch and the centre-line tick.
#include "games/musicallearning/MusicalLearning_Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "games/musicallearning/MusicalLearning_Manager.hpp"
#include "games/musicallearning/MusicalLearning_Scroll.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::MusicalLearning {

// Finds the game on first use and keeps the handle, so Start only does the lookup early. The
// answer can be null, which is why callers check it.
MusicalLearning_Manager* MusicalLearning_Button::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<MusicalLearning_Manager>();
    return _manager.get();
}

void MusicalLearning_Button::Awake() {
    if (_button) _button->onClick.Add(this, &MusicalLearning_Button::Click);
    // The panel number that Click compares with the centred panel. It is read once, so the cards
    // have to be in their final order by now.
    _buttonIndex = gameObject()->GetSiblingIndex();
}

void MusicalLearning_Button::Start() {
    Manager();
}

void MusicalLearning_Button::OnDestroy() {
    if (_punchTween) _punchTween->Kill();
}

void MusicalLearning_Button::OnTransition(float x) {
    // The first step only records where the button starts, so laying out the carousel makes no
    // tick. After that a step from -20 to 15 ticks, and one from 15 to 5 does not.
    if (_placed && CrossesCentre(_lastX, x))
        if (auto* audio = Quenzibo::AudioManager::Instance(); audio && _tapAudioClip)
            audio->PlaySound(_tapAudioClip);
    _placed = true;
    _currentX = _lastX = x;
}

void MusicalLearning_Button::Click() {
    MusicalLearning_Manager* manager = Manager();
    if (!manager || !manager->InputEnabled()) return;
    if (manager->IsInTutorialRoutine) {
        // During the tutorial other buttons are ignored entirely: they neither scroll nor count as
        // an interaction.
        if (!manager->IsNextTutorialButton(this)) return;
        // Set before the centring check, so tapping the right button at the side already counts,
        // even though it only starts the scroll.
        manager->_nextTutorialButtonClicked = true;
    }
    manager->RegisterInteraction();
    MusicalLearning_Scroll* scroll = manager->Scroll.get();
    if (scroll && scroll->CenteredPanel() != _buttonIndex) {
        // The carousel presses it once it has come to rest in the centre.
        scroll->GoToPanel(_buttonIndex);
        return;
    }
    Punch();
    PressButtonEffect();
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && _tapAudioClip)
        audio->PlaySound(_tapAudioClip, kTapVolume);
}

void MusicalLearning_Button::Punch() {
    // Finishing a running punch first brings the content back to its resting scale. Otherwise
    // quick taps would start the next punch from a shrunken card, and it would settle at that
    // size.
    if (_punchTween && _punchTween->IsActive()) _punchTween->Complete();
    engine::Transform* content =
        _buttonContent ? static_cast<engine::Transform*>(_buttonContent.get()) : transform();
    _punchTween = engine::DOPunchScale(content, {-0.1f, -0.1f, -0.1f}, 0.35f, 2, 1);
}

void MusicalLearning_Button::Deselect() {
    if (_punchTween) _punchTween->Kill();
}

}  // namespace Tumblewick::Games::MusicalLearning
