// The mode switch's knob.
#include "games/smartphone/Smartphone_GameModeSelector.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Smartphone {

Smartphone_Manager* Smartphone_GameModeSelector::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Smartphone_Manager>();
    return _manager.get();
}

bool Smartphone_GameModeSelector::Responds() {
    Smartphone_Manager* manager = Manager();
    return manager && manager->InputEnabled() && manager->CanChangeGameMode && !IsToggling;
}

float Smartphone_GameModeSelector::EndX(Smartphone_GameMode mode) const {
    const engine::Handle<engine::RectTransform>& end = mode == _leftGameMode ? _minX : _maxX;
    return end ? end->position().x : transform()->position().x;
}

void Smartphone_GameModeSelector::SetX(float x) {
    engine::Vec3 p = transform()->position();
    transform()->setPosition({x, p.y, p.z});
}

void Smartphone_GameModeSelector::Start() {
    if (Smartphone_Manager* manager = Manager()) SetX(EndX(manager->GameMode));
}

void Smartphone_GameModeSelector::OnDestroy() {
    if (_goToSideSequence) _goToSideSequence->Kill();
}

void Smartphone_GameModeSelector::ToggleGameMode() {
    if (!Responds()) return;
    Smartphone_Manager* manager = Manager();
    if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(_onClickSoundName, 1.0f);
    IsToggling = true;
    const Smartphone_GameMode mode = manager->GameMode == _rightGameMode ? _leftGameMode : _rightGameMode;
    manager->GameMode = mode;
    manager->RegisterInteraction();
    if (_goToSideSequence) _goToSideSequence->Kill();
    _goToSideSequence = engine::Sequence::Create();
    _goToSideSequence->Append(engine::DOMoveX(transform(), EndX(mode), kSlideDuration));
    if (_screenImage)
        _goToSideSequence->Join(engine::DOColor(
            _screenImage.get(),
            mode == Smartphone_GameMode::Numbers ? _screenColorOnNumbersMode : _screenColorOnAppsMode,
            kSlideDuration));
    _goToSideSequence->OnComplete([this, mode] { OnSlid(mode); });
}

void Smartphone_GameModeSelector::OnSlid(Smartphone_GameMode mode) {
    IsToggling = false;
    Smartphone_Manager* manager = Manager();
    if (mode == Smartphone_GameMode::Numbers) {
        if (_numbersModeParticles) {
            auto& sheet = _numbersModeParticles->textureSheetAnimation;
            sheet.enabled = true;
            sheet.startFrame = _numbersModeParticlesStartFrame;
            _numbersModeParticles->Play();
        }
        if (manager) manager->PlayVoiceSound(manager->_numbersModeVoiceKey, true);
    } else {
        if (_appsModeParticles) _appsModeParticles->Play();
        if (manager) manager->PlayVoiceSound(manager->_appsModeVoiceKey, true);
    }
}

void Smartphone_GameModeSelector::OnPointerDown(engine::PointerEventData& eventData) {
    if (!Responds()) return;
    if (_goToSideSequence) _goToSideSequence->Kill();
    _xOffset = eventData.position.x - transform()->position().x;
    StopFollowingPointer();
    _followPointerRoutine = StartCoroutine(FollowPointerRoutine());
}

void Smartphone_GameModeSelector::OnPointerUp(engine::PointerEventData&) {
    // Every release ends the follow, also one the switch ignores (input off, the switch locked or
    // sliding): a follow left running would drag the knob with later touches.
    StopFollowingPointer();
}

void Smartphone_GameModeSelector::OnPointerClick(engine::PointerEventData&) {
    ToggleGameMode();
}

void Smartphone_GameModeSelector::StopFollowingPointer() {
    if (_followPointerRoutine) StopCoroutine(_followPointerRoutine);
    _followPointerRoutine = {};
}

engine::Routine Smartphone_GameModeSelector::FollowPointerRoutine() {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        const float low = std::min(EndX(_leftGameMode), EndX(_rightGameMode));
        const float high = std::max(EndX(_leftGameMode), EndX(_rightGameMode));
        SetX(std::clamp(engine::Input::mousePosition().x - _xOffset, low, high));
    }
}

}  // namespace Tumblewick::Games::Smartphone
