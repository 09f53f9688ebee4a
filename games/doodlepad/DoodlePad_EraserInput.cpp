/*
 * Lets one finger drag the eraser handle sideways and tells the manager when erasing begins and
 * ends. A press records the finger and starts a coroutine that moves the handle once a frame; the
 * same finger's release stops it. The coroutine handle doubles as the held flag, so it must be
 * cleared on release or later grabs would be refused.
 */
#include "games/doodlepad/DoodlePad_EraserInput.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "games/doodlepad/DoodlePad_Manager.hpp"
#include "games/doodlepad/DoodlePad_Pointer.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::DoodlePad {

void DoodlePad_EraserInput::Start() {
    _manager = TumblewickBaseGame::InstanceAs<DoodlePad_Manager>();
}

float DoodlePad_EraserInput::PointerWorldX() const {
    engine::Vec3 world;
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        engine::RectTransform::Of(gameObject()), PointerScreenPosition(_pointerId), nullptr, world);
    return world.x;
}

void DoodlePad_EraserInput::OnPointerDown(engine::PointerEventData& eventData) {
    if (!_manager || !_manager->InputEnabled() || _followPointerRoutine) return;
    _pointerId = eventData.pointerId;
    float now = engine::Time::time();
    // A 0.4 s clip stays silent on a second grab 0.2 s after it was last started. The initial time
    // of -1000 lets the first grab sound.
    if (_startErasingAudioClip && now - _lastTimeAudioPlayed >= _startErasingAudioClip->length()) {
        if (auto* audio = Quenzibo::AudioManager::Instance()) audio->PlaySound(_startErasingAudioClip, 1);
        _lastTimeAudioPlayed = now;
    }
    for (auto& particles : _particles)
        if (particles) particles->Play();
    _manager->SetErasing(true);
    // Grabbed at 105 with the handle at 100, the offset is 5, so a finger at 130 puts the handle
    // at 125 and it never jumps to the finger.
    _xOffset = PointerWorldX() - transform()->position().x;
    _followPointerRoutine = StartCoroutine(FollowPointerRoutine());
}

void DoodlePad_EraserInput::OnPointerUp(engine::PointerEventData& eventData) {
    if (!_manager || !_manager->InputEnabled() || !_followPointerRoutine || eventData.pointerId != _pointerId)
        return;
    StopCoroutine(_followPointerRoutine);
    _followPointerRoutine = {};
    for (auto& particles : _particles)
        if (particles) particles->Stop();
    _manager->SetErasing(false);
}

engine::Routine DoodlePad_EraserInput::FollowPointerRoutine() {
    while (true) {
        float x = PointerWorldX() - _xOffset;
        float lo = _minX ? _minX->transform()->position().x : x;
        float hi = _maxX ? _maxX->transform()->position().x : x;
        // std::clamp needs its bounds in order, so the rail's ends may be set either way round. An
        // unset end takes x itself, and the handle is then not limited.
        x = std::clamp(x, std::min(lo, hi), std::max(lo, hi));
        engine::Vec3 position = transform()->position();
        transform()->setPosition({x, position.y, position.z});
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace Tumblewick::Games::DoodlePad
