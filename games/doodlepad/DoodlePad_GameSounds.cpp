/*
 * Sets the scratch sound's pitch and volume from the distance between pencil positions and fades
 * it between them. SetSoundEffect writes the source directly and raises _newPoint; FadeRoutine
 * then starts a fresh fade from that volume, and VolumeWriterRoutine copies the fading _volume to
 * the source at the end of each frame.
 */
#include "games/doodlepad/DoodlePad_GameSounds.hpp"

#include <algorithm>

#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::DoodlePad {

bool DoodlePad_GameSounds::SfxEnabled() {
    auto* audio = Quenzibo::AudioManager::Instance();
    return audio && audio->sfxEnabled();
}

void DoodlePad_GameSounds::Start() {
    if (auto* audio = Quenzibo::AudioManager::Instance())
        audio->OnSetSFX.Add(this, &DoodlePad_GameSounds::OnSfxSwitched);
    if (SfxEnabled()) StartRoutines();
}

void DoodlePad_GameSounds::OnDestroy() {
    if (auto* audio = Quenzibo::AudioManager::Instance())
        audio->OnSetSFX.Remove(this, &DoodlePad_GameSounds::OnSfxSwitched);
    // The tween's callbacks use this component, so it must not outlive it.
    if (_volumeTween) _volumeTween->Kill();
}

void DoodlePad_GameSounds::OnSfxSwitched(bool enabled) {
    if (enabled) {
        StartRoutines();
        return;
    }
    if (_volumeTween) _volumeTween->Kill();
    _volume = 0;
    if (_audioSource) _audioSource->setVolume(0);
}

void DoodlePad_GameSounds::StartRoutines() {
    // The routines loop without end and keep running while effects are off. A second pair would
    // fight over _volume, so switching effects on again starts nothing new.
    if (_routinesRunning) return;
    _routinesRunning = true;
    StartCoroutine(VolumeWriterRoutine());
    StartCoroutine(FadeRoutine());
}

engine::Routine DoodlePad_GameSounds::VolumeWriterRoutine() {
    _volume = _audioSource ? _audioSource->volume() : 0;
    while (true) {
        co_await engine::WaitForEndOfFrame();
        if (_audioSource) _audioSource->setVolume(_volume);
    }
}

engine::Routine DoodlePad_GameSounds::FadeRoutine() {
    while (true) {
        _volume = _audioSource ? _audioSource->volume() : 0;
        _volumeTween = engine::Tween::To([this] { return _volume; }, [this](float v) { _volume = v; }, 0.0f,
                                         kFadeSeconds);
        _volumeTween->SetTarget(this, weak_from_this());
        co_await engine::WaitUntil([this] { return _newPoint; });
        _volumeTween->Pause();
        _volumeTween->Kill();
        _newPoint = false;
    }
}

void DoodlePad_GameSounds::SetSoundEffect(engine::Vec3 point) {
    if (!SfxEnabled()) return;
    engine::Vec3 moved = point - _lastPoint;
    if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < 1e-10f) return;
    _lastPoint = point;
    if (!_last3Points) _last3Points.emplace();
    _last3Points->push_back(point);
    if (_last3Points->size() < 3) return;
    // Two positions remain after this, so the speed is the length of the latest step, measured in
    // x and y.
    _last3Points->erase(_last3Points->begin());
    _newPoint = true;
    float speed = 0;
    for (std::size_t i = 1; i < _last3Points->size(); ++i) {
        engine::Vec3 d = (*_last3Points)[i] - (*_last3Points)[i - 1];
        speed += engine::Vec2{d.x, d.y}.Length() * _distanceMultiplier;
    }
    // A step of 10 with a regulator of 20 gives t = 0.5: volume 0.5, and pitch 0.8 if that is the
    // lower clamp. A regulator of 0 gives t = 0 instead of a division by zero.
    float t = _pitchRegulator == 0 ? 0 : std::clamp(speed / _pitchRegulator, 0.0f, 1.0f);
    if (!_audioSource) return;
    _audioSource->setPitch(std::clamp(t, _pitchMinClamp, _pitchMaxClamp));
    _audioSource->setVolume(std::clamp(t, 0.0f, _volumeMaxClamp));
}

}  // namespace Tumblewick::Games::DoodlePad
