/*
 * Adds a voice line to the shared audio service, run by one coroutine per line. PlayVoiceSound
 * decides whether a line may start and cuts off the old one; PlayVoiceRoutine holds
 * _isPlayingVoiceSound for the clip's length.
 */
#include "shell/audio/TWAudioManager.hpp"

#include "engine/core/Random.hpp"
#include "services/localization/LocalizedAssets.hpp"

namespace Tumblewick {

TWAudioManager* TWAudioManager::Instance() {
    return dynamic_cast<TWAudioManager*>(Quenzibo::AudioManager::Instance());
}

void TWAudioManager::Awake() {
    Quenzibo::AudioManager::Awake();
    // The event reports later changes, so the present state is applied by hand once.
    FollowEffectsSwitch(sfxEnabled());
    OnSetSFX.Add(this, &TWAudioManager::FollowEffectsSwitch);
}

void TWAudioManager::OnDestroy() {
    OnSetSFX.Remove(this, &TWAudioManager::FollowEffectsSwitch);
    Quenzibo::AudioManager::OnDestroy();
}

void TWAudioManager::FollowEffectsSwitch(bool enabled) {
    if (_voiceJuke) _voiceJuke->setEnabled(enabled);
}

void TWAudioManager::PlayVoiceSound(const std::vector<std::string>& keys, bool crucial) {
    if (keys.empty()) return;
    PlayVoiceSound(keys[engine::Random::Range(0, static_cast<int>(keys.size()))], crucial);
}

void TWAudioManager::PlayVoiceSound(const std::string& key, bool crucial) {
    if (!crucial && _isPlayingVoiceSound) return;
    if (_playVoiceSoundRoutine) {
        StopCoroutine(_playVoiceSoundRoutine);
        // Ending the coroutine only ends its wait, so the source is stopped separately. The flag
        // stays set until the new routine settles it.
        if (_voiceJuke) _voiceJuke->Stop();
        _playVoiceSoundRoutine = {};
    }
    // The routine runs up to its first wait inside this call, so the flag already tells whether a
    // clip was found.
    engine::Coroutine started = StartCoroutine(PlayVoiceRoutine(key));
    // A key without a clip has already finished its routine: there is nothing left to stop later.
    if (_isPlayingVoiceSound) _playVoiceSoundRoutine = started;
}

// The key is taken by value because the coroutine can outlive the caller's string.
engine::Routine TWAudioManager::PlayVoiceRoutine(std::string key) {
    _isPlayingVoiceSound = true;
    auto clip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
    if (clip) {
        if (_voiceJuke) {
            _voiceJuke->setClip(clip);
            _voiceJuke->Play();
        }
        co_await engine::WaitForSeconds(clip->length());
    }
    _isPlayingVoiceSound = false;
    _playVoiceSoundRoutine = {};
}

}  // namespace Tumblewick
