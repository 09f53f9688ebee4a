// The audio source keeps its settings and passes every change on to the voices it started, so a fade or a
// mute reaches one-shots already under way.
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

// Keeps the source's settings in fields and forwards each change by id to the mixer, which does
// the actual playing. The clip's own sound is tracked in voice_, overlapping ones in oneShots_.
// Either may name a voice that has already ended; the mixer ignores such ids, so the setters
// forward without checking. startTime_ matters only while voice_ has no live voice: setTime fills
// it and the next Play uses it up.
void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    mixer().Stop(voice_);
    voice_ = VoiceId::None;
    startTime_ = 0.0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN needs its own test because std::clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    mixer().SetVolume(voice_, volume_);
    // Each shot keeps its own scale: at volume 0.4, a shot started with scale 0.5 goes to 0.2.
    for (const OneShot& shot : oneShots_) mixer().SetVolume(shot.id, volume_ * shot.volumeScale);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    mixer().SetPitch(voice_, pitch_);
    for (const OneShot& shot : oneShots_) mixer().SetPitch(shot.id, pitch_);
}

// One-shots are left out because they always play without a loop.
void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    mixer().SetLoop(voice_, loop_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    mixer().SetMute(voice_, mute_);
    for (const OneShot& shot : oneShots_) mixer().SetMute(shot.id, mute_);
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& clip, const char* who) const {
    TW_CHECK_WARN(
        isActiveAndEnabled(),
        std::string("[AudioSource.") + who + "] '" + name() + "' is inactive or disabled; nothing plays",
        false);
    TW_CHECK_WARN(clip, std::string("[AudioSource.") + who + "] '" + name() + "' has no clip", false);
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play")) return;
    // A voice that exists but is not playing is paused. Resuming it also resumes every paused
    // one-shot.
    if (mixer().Exists(voice_) && !mixer().IsPlaying(voice_)) {
        UnPause();
        return;
    }
    // Without this the old voice would play on under an id nobody holds.
    mixer().Stop(voice_);
    voice_ = mixer().Play(
        clip_, {.volume = volume_, .pitch = pitch_, .loop = loop_, .mute = mute_, .time = startTime_});
    startTime_ = 0.0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    // Paused shots still exist, so only ended or stopped ones are pruned.
    std::erase_if(oneShots_, [](const OneShot& shot) { return !mixer().Exists(shot.id); });
    const VoiceId id =
        mixer().Play(std::move(clip), {.volume = volume_ * volumeScale, .pitch = pitch_, .mute = mute_});
    // The mixer returns None when all its voices are taken.
    if (id != VoiceId::None) oneShots_.push_back({id, volumeScale});
}

void AudioSource::Stop() {
    mixer().Stop(voice_);
    for (const OneShot& shot : oneShots_) mixer().Stop(shot.id);
    oneShots_.clear();
    voice_ = VoiceId::None;
    startTime_ = 0.0;
}

void AudioSource::PauseAll(bool paused) {
    mixer().SetPaused(voice_, paused);
    for (const OneShot& shot : oneShots_) mixer().SetPaused(shot.id, paused);
}

void AudioSource::Pause() {
    PauseAll(true);
}

void AudioSource::UnPause() {
    PauseAll(false);
}

bool AudioSource::isPlaying() const {
    return mixer().IsPlaying(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                                    [](const OneShot& s) { return mixer().IsPlaying(s.id); });
}

float AudioSource::time() const {
    return static_cast<float>(mixer().Exists(voice_) ? mixer().Time(voice_) : startTime_);
}

void AudioSource::setTime(float seconds) {
    TW_CHECK_WARN(clip_, "[AudioSource.setTime] '" + name() + "' has no clip");
    if (mixer().Exists(voice_))
        mixer().SetTime(voice_, seconds);
    else
        startTime_ = seconds;  // the next Play starts here (the mixer clamps it into the clip)
}

void AudioSource::OnEnable() {
    // Testing the clip here avoids CanPlay's warning for a source that has none.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop forgets the voice, so enabling again starts from the beginning instead of resuming.
    Stop();
}

}  // namespace engine
