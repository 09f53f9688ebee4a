// Fades are plain tweens bound to the source they move, so a newer music change can stop exactly the
// fades on the sources it takes over: a fade-out that would stop a source already playing the newer
// music, or a fade-in that would start music already replaced.
#include "services/audio/AudioManager.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"

namespace Quenzibo {

using engine::AudioSource;
using engine::Prefs;

namespace {
bool Stored(const char* key) {
    return Prefs::GetInt(key, 1) == 1;
}

// The volume of `source` from its current value to `to` over `seconds`, dying with the source.
engine::TweenPtr FadeVolume(AudioSource* source, float to, float seconds) {
    // The tween holds a handle, not the bare pointer, so a tick after the source is destroyed
    // reads 0 and writes nothing. Targeting ties the tween to the source, which lets KillFades
    // find it by source alone.
    AudioManager::Source handle(source);
    return engine::Targeting(engine::Tween::To<float>([handle] { return handle ? handle->volume() : 0.0f; },
                                                      [handle](float v) {
                                                          if (handle) handle->setVolume(v);
                                                      },
                                                      to, seconds),
                             source);
}

void StopAndDisable(AudioSource& source) {
    source.Stop();
    source.setEnabled(false);
}
}  // namespace

// The stored switches are read before the loops below, which apply them to the sources. The two
// queues start as copies of the scene's lists and are reordered from then on, while the lists keep
// their order.
void AudioManager::Awake() {
    Singleton<AudioManager>::Awake();
    _audioEnabled = Stored(kAudioKey);
    _sfxEnabled = Stored(kSfxKey);
    _musicEnabled = Stored(kMusicKey);
    _musicJukesPriority.assign(_musicJukes.begin(), _musicJukes.end());
    _sfxPitchedJukesPriority.assign(_sfxPitchedJukes.begin(), _sfxPitchedJukes.end());
    ForEachEffectsJuke([this](AudioSource& source) { source.setEnabled(_sfxEnabled); });
    for (const Source& juke : _musicJukes)
        if (juke) juke->setEnabled(_musicEnabled);
}

// The tweens are killed here because they are not owned by this object; a fade-in still waiting
// out its delay then never starts its source.
void AudioManager::OnDestroy() {
    ForEachEffectsJuke([this](AudioSource& source) { KillFades(&source); });
    for (const Source& juke : _musicJukes) KillFades(juke.get());
}

// ---- Switches ----

void AudioManager::SetAudio(bool enabled) {
    // The new value is in the field and the store before the other two switches run, and this
    // switch's own event comes last: listeners hear effects, then music, then audio.
    _audioEnabled = enabled;
    Prefs::SetInt(kAudioKey, enabled ? 1 : 0);
    SetSFX(enabled);
    SetMusic(enabled);
    OnSetAudio(enabled);
}

void AudioManager::SetSFX(bool enabled) {
    if (enabled == _sfxEnabled) return;
    _sfxEnabled = enabled;
    ForEachEffectsJuke([enabled](AudioSource& source) { source.setEnabled(enabled); });
    Prefs::SetInt(kSfxKey, enabled ? 1 : 0);
    OnSetSFX(enabled);
}

void AudioManager::SetMusic(bool enabled) {
    if (enabled == _musicEnabled) return;
    _musicEnabled = enabled;
    // This only mutes. Awake and PlayMusic use the enabled flag instead, so music begun while the
    // switch was off stays disabled after switching on, until the next PlayMusic.
    for (const Source& juke : _musicJukes)
        if (juke) juke->setMute(!enabled);
    Prefs::SetInt(kMusicKey, enabled ? 1 : 0);
    OnSetMusic(enabled);
}

bool AudioManager::ToggleAudio() {
    SetAudio(!_audioEnabled);
    return _audioEnabled;
}
bool AudioManager::ToggleSFX() {
    SetSFX(!_sfxEnabled);
    return _sfxEnabled;
}
bool AudioManager::ToggleMusic() {
    SetMusic(!_musicEnabled);
    return _musicEnabled;
}

bool AudioManager::IsAudioEnabled() {
    return Stored(kAudioKey);
}
bool AudioManager::IsSfxEnabled() {
    return Stored(kSfxKey);
}
bool AudioManager::IsMusicEnabled() {
    return Stored(kMusicKey);
}

// ---- Effects ----

void AudioManager::ForEachEffectsJuke(const std::function<void(AudioSource&)>& fn) {
    if (_sfxJuke) fn(*_sfxJuke);
    for (const Source& juke : _sfxPitchedJukes)
        if (juke) fn(*juke);
}

// Round robin: with sources 0 1 2 3 queued, this returns 0 and leaves 1 2 3 0. The turn is spent
// even when effects are off and nothing is played. PlayOn accepts a null result.
AudioSource* AudioManager::NextPitchedJuke() {
    TW_CHECK(!_sfxPitchedJukesPriority.empty(), "[AudioManager.PlaySound] There is no pitched effects source",
             nullptr);
    Source next = _sfxPitchedJukesPriority.front();
    _sfxPitchedJukesPriority.pop_front();
    _sfxPitchedJukesPriority.push_back(next);
    return next.get();
}

void AudioManager::PlayOn(AudioSource* source, const Clip& clip, float pitch, float volume) {
    if (!source) return;
    // Pitch belongs to the source, not to the one-shot, so the pitch passed for _sfxJuke is
    // ignored.
    if (source != _sfxJuke.get()) source->setPitch(pitch);
    // A source switched off by the effects switch plays nothing, which is the switch's whole point.
    if (source->isActiveAndEnabled()) source->PlayOneShot(clip, volume);
}

namespace {
// The common gate for lookups by name: a missing library, an unknown name and an asset without a
// clip all end as null, so callers go on only with a clip to play.
const AudioAsset* Playable(const engine::Handle<AudioLibrary>& library, const std::string& id) {
    TW_CHECK(library, "[AudioManager.PlaySound] There is no sound library; \"" + id + "\" plays nothing",
             nullptr);
    const AudioAsset* asset = library->Get(id);
    return asset && asset->clip() ? asset : nullptr;
}
}  // namespace

void AudioManager::PlaySound(const std::string& id, float volumeScale) {
    const AudioAsset* asset = Playable(_audioLibrary, id);
    if (!asset) return;
    const AudioOptions& options = asset->options();
    const float volume = options.volume() * volumeScale;
    // A range with equal ends, such as {1, 1}, goes to the plain source at that source's own
    // pitch; {0.9, 1.1} takes the next pitched source at a random pitch. An asset volume of 0.8
    // with a scale of 0.5 plays at 0.4.
    if (options.pitchRange().x != options.pitchRange().y)
        PlayOn(NextPitchedJuke(), asset->clip(), options.randomPitch(), volume);
    else
        PlayOn(_sfxJuke.get(), asset->clip(), 1, volume);
}

void AudioManager::PlaySound(const std::vector<std::string>& ids, float volumeScale) {
    TW_CHECK_WARN(!ids.empty(), "[AudioManager.PlaySound] An empty list of sounds plays nothing");
    PlaySound(ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))],
              volumeScale);
}

// The given pitch replaces the asset's range, so even a sound with an equal range takes a pitched
// source here.
void AudioManager::PlaySound(const std::string& id, float pitch, float volumeScale) {
    if (const AudioAsset* asset = Playable(_audioLibrary, id))
        PlayOn(NextPitchedJuke(), asset->clip(), pitch, asset->options().volume() * volumeScale);
}

void AudioManager::PlayPitchedSound(const std::string& id, float pitchScale) {
    if (const AudioAsset* asset = Playable(_audioLibrary, id))
        PlayOn(NextPitchedJuke(), asset->clip(), asset->options().randomPitch() * pitchScale,
               asset->options().volume());
}

void AudioManager::PlaySound(const Clip& clip, float pitch, float volume) {
    TW_CHECK_WARN(clip, "[AudioManager.PlaySound] No clip to play");
    PlayOn(NextPitchedJuke(), clip, pitch, volume);
}

// Pitch 1 is passed on explicitly, so the clip still takes a turn on the pitched sources and
// replaces the pitch an earlier sound left there.
void AudioManager::PlaySound(const Clip& clip, float volumeScale) {
    PlaySound(clip, 1.0f, volumeScale);
}

void AudioManager::PlaySound(const std::vector<Clip>& clips, float volumeScale) {
    TW_CHECK_WARN(!clips.empty(), "[AudioManager.PlaySound] An empty list of clips plays nothing");
    PlaySound(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))],
              volumeScale);
}

void AudioManager::StopAllSounds() {
    for (const Source& juke : _sfxPitchedJukes)
        if (juke) juke->Stop();
}

// The new source joins none of the source lists, so the switches, the rotation and StopAllSounds
// do not reach it.
AudioSource* AudioManager::PlayManualSound(const Clip& clip, bool loop) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip(clip);
    source->setLoop(loop);
    return source;
}

void AudioManager::DeleteManualAudioSource(AudioSource* source) {
    TW_CHECK_WARN(source && source->gameObject() == gameObject(),
                  "[AudioManager.DeleteManualAudioSource] Not a source of the audio service");
    engine::Object::Destroy(source);
}

// ---- Music ----

void AudioManager::KillFades(AudioSource* source) {
    // Callers count on a killed fade not running its OnComplete, which would stop a source that
    // has just been given new music.
    if (source) engine::TweenManager::Kill(source);
}

// Taking removes the source from the queue, so the caller must make it the active one or it is
// lost to the rotation. Its fades are killed because a source can be queued while it is still
// fading out.
AudioSource* AudioManager::TakeMusicJuke() {
    while (!_musicJukesPriority.empty()) {
        Source next = _musicJukesPriority.front();
        _musicJukesPriority.pop_front();
        if (!next) continue;  // a destroyed source leaves the queue
        KillFades(next.get());
        return next.get();
    }
    engine::Log::Error("[AudioManager.PlayMusic] No idle music source: changing music needs two of them");
    return nullptr;
}

void AudioManager::RetireActiveMusic() {
    if (!_activeMusicJuke) return;
    KillFades(_activeMusicJuke.get());
    StopAndDisable(*_activeMusicJuke);
    _musicJukesPriority.push_back(_activeMusicJuke);
    _activeMusicJuke.reset();
}

void AudioManager::PlayMusic(const Clip& clip, float playVolume) {
    // The next source is taken before the active one is retired: with a single source the queue is
    // empty, the call returns and the current music plays on.
    AudioSource* next = TakeMusicJuke();
    if (!next) return;
    next->setClip(clip);
    RetireActiveMusic();
    next->setVolume(playVolume);
    next->setEnabled(_musicEnabled);
    if (_musicEnabled) next->Play();
    _activeMusicJuke = next;
}

void AudioManager::PlayMusic(const std::string& audioAssetID, float volumeScale) {
    if (const AudioAsset* asset = Playable(_audioLibrary, audioAssetID))
        PlayMusic(asset->clip(), asset->options().volume() * volumeScale);
}

// With fadeTime 1 the old music falls to 0 between 0 s and 1 s, while the new one starts playing
// at 0.5 s and reaches playVolume at 1.5 s. A fadeTime of 0 or less changes the music at once.
void AudioManager::PlayMusic(const Clip& clip, float playVolume, float fadeTime) {
    if (fadeTime <= 0) {
        PlayMusic(clip, playVolume);
        return;
    }
    AudioSource* next = TakeMusicJuke();
    if (!next) return;
    next->setClip(clip);
    next->setVolume(0);

    if (AudioSource* old = _activeMusicJuke.get()) {
        // The old source may itself still be waiting in the delay of its fade-in; left alive, that
        // fade would start it while it is fading out.
        KillFades(old);
        Source oldHandle(old);
        FadeVolume(old, 0, fadeTime)->OnComplete([oldHandle] {
            if (oldHandle) StopAndDisable(*oldHandle);
        });
        // Queued before its fade-out is over, so that with two sources another change can take it
        // at once; TakeMusicJuke then kills the fade that would stop it.
        _musicJukesPriority.push_back(_activeMusicJuke);
    }
    engine::Handle<AudioManager> self(this);
    Source nextHandle(next);
    // The music switch is read when the delay ends, not now, so a change of it during the wait
    // counts. The handles cover a manager or source destroyed in the meantime.
    FadeVolume(next, playVolume, fadeTime)->SetDelay(fadeTime * 0.5f)->OnStart([self, nextHandle] {
        if (!self || !nextHandle) return;
        nextHandle->setEnabled(self->_musicEnabled);
        if (self->_musicEnabled) nextHandle->Play();
    });
    _activeMusicJuke = next;
}

void AudioManager::StopMusic() {
    RetireActiveMusic();
}

void AudioManager::StopMusic(float fadeTime) {
    if (fadeTime <= 0) {
        StopMusic();
        return;
    }
    // The source stays active until the fade ends; only then does RetireActiveMusic stop it and
    // put it back in the queue.
    AudioSource* active = _activeMusicJuke.get();
    if (!active) return;
    KillFades(active);
    engine::Handle<AudioManager> self(this);
    // Any later change of music kills this fade with the other fades on its source, so the music it
    // stops at its end is still the music it faded.
    FadeVolume(active, 0, fadeTime)->OnComplete([self] {
        if (self) self->RetireActiveMusic();
    });
}

void AudioManager::PlayMusicOneShot(const Clip& clip, float playVolume) {
    if (!_musicEnabled) return;
    TW_CHECK_WARN(clip, "[AudioManager.PlayMusicOneShot] No clip to play");
    engine::Mixer::Main().PlayOneShot(clip, playVolume);
}

}  // namespace Quenzibo
