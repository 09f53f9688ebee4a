// The app-wide sound service: effects by clip or by library name on a plain source and on pitched
// sources taken in turn, music on a few sources with an optional cross-fade, and the three remembered
// switches "Audio", "Sfx" and "Music".
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Event.hpp"
#include "engine/tween/Tween.hpp"
#include "services/audio/AudioLibrary.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class AudioManager : public Singleton<AudioManager> {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Source = engine::Handle<engine::AudioSource>;

    // Stored integers: 1 on, 0 off, missing on.
    static constexpr const char* kAudioKey = "Audio";
    static constexpr const char* kSfxKey = "Sfx";
    static constexpr const char* kMusicKey = "Music";

    // Scene-set, before the creation steps run.
    engine::Handle<AudioLibrary> _audioLibrary;
    std::vector<Source> _musicJukes;
    Source _sfxJuke;  // its pitch is never changed
    std::vector<Source> _sfxPitchedJukes;

    engine::Event<bool> OnSetAudio, OnSetMusic, OnSetSFX;

    bool audioEnabled() const { return _audioEnabled; }
    bool sfxEnabled() const { return _sfxEnabled; }
    bool musicEnabled() const { return _musicEnabled; }

    // SetAudio acts even when nothing changes and drives the other two switches; the other two do
    // nothing when unchanged. The store is written to disk elsewhere (on pause and quit).
    void SetAudio(bool enabled);
    void SetSFX(bool enabled);
    void SetMusic(bool enabled);
    bool ToggleAudio();
    bool ToggleSFX();
    bool ToggleMusic();
    // The stored switches, readable before any audio service exists.
    static bool IsAudioEnabled();
    static bool IsSfxEnabled();
    static bool IsMusicEnabled();

    // Effects: one-shots that overlap whatever their source already plays.
    void PlaySound(const std::string& id, float volumeScale = 1);
    void PlaySound(const std::vector<std::string>& ids, float volumeScale = 1);
    void PlaySound(const std::string& id, float pitch, float volumeScale);
    void PlayPitchedSound(const std::string& id, float pitchScale = 1);
    void PlaySound(const Clip& clip, float pitch, float volume);
    void PlaySound(const Clip& clip, float volumeScale = 1);
    void PlaySound(const std::vector<Clip>& clips, float volumeScale = 1);
    // Stops the pitched sources only.
    void StopAllSounds();
    // A new source on this object with the clip, not playing; the caller owns it until deleting it.
    engine::AudioSource* PlayManualSound(const Clip& clip, bool loop);
    void DeleteManualAudioSource(engine::AudioSource* source);

    // Music: each change takes the next idle music source and gives the previous one back; the newest
    // change always wins over fades still running from earlier ones.
    void PlayMusic(const Clip& clip, float playVolume = 1);
    void PlayMusic(const std::string& audioAssetID, float volumeScale = 1);
    void PlayMusic(const Clip& clip, float playVolume, float fadeTime);
    void StopMusic();
    void StopMusic(float fadeTime);
    // Once, on a temporary source, when music is on.
    void PlayMusicOneShot(const Clip& clip, float playVolume = 1);
    engine::AudioSource* activeMusicJuke() const { return _activeMusicJuke.get(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::AudioSource* NextPitchedJuke();
    // The next idle music source, with every fade on it stopped; null (logged) when there is none.
    engine::AudioSource* TakeMusicJuke();
    void RetireActiveMusic();
    void KillFades(engine::AudioSource* source);
    void PlayOn(engine::AudioSource* source, const Clip& clip, float pitch, float volume);
    void ForEachEffectsJuke(const std::function<void(engine::AudioSource&)>& fn);

    bool _audioEnabled = true, _sfxEnabled = true, _musicEnabled = true;
    std::deque<Source> _musicJukesPriority;
    Source _activeMusicJuke;
    std::deque<Source> _sfxPitchedJukesPriority;
    engine::TweenPtr _stopMusicFade;
};

}  // namespace Quenzibo
