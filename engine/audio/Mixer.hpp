// Our mixer: voices that each play a clip with volume, pitch, loop, pause and mute, summed to stereo float.
// The SDL audio thread pulls Mix(); without a device the engine clock pushes Advance(), which runs the same
// voice code, so playing state, times and clip ends do not depend on having a sound card.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// Names one voice for as long as it plays; ids are never reused, so a stale id is simply not playing.
enum class VoiceId : std::uint64_t { None = 0 };

struct VoiceSettings {
    float volume = 1.0f;  // clamped to 0..1, then scaled by the master volume
    float pitch = 1.0f;   // playback rate; 2 plays an octave up in half the time; <= 0 holds still and silent
    bool loop = false;
    bool mute = false;  // keeps playing unheard
    double time = 0.0;  // seconds into the clip to start at
};

class Mixer {
  public:
    static constexpr int kFrequency = AudioClip::kFrequency;
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 256;

    // The mixer the app's audio sources play on and its device (or clock) plays out.
    static Mixer& Main();

    // The voice shares the clip: it plays to its end even if every other owner drops it.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings = {});
    // Fire and forget; the id is only needed to stop it early.
    VoiceId PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // An id whose voice has ended is ignored: sounds end on their own at any moment.
    void Stop(VoiceId id);
    void StopAll();
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void SetMute(VoiceId id, bool mute);
    void SetPaused(VoiceId id, bool paused);
    void SetTime(VoiceId id, double seconds);

    // True from Play until stopped or at the clip's end (never for a looped voice); false while paused.
    bool IsPlaying(VoiceId id) const;
    // True while the voice plays or is paused.
    bool Exists(VoiceId id) const;
    // Seconds into the clip; 0 once the voice is gone.
    double Time(VoiceId id) const;
    int VoiceCount() const;

    void SetMasterVolume(float volume);
    float MasterVolume() const;
    // Holds every voice where it is, as a listener-wide pause does (a full-screen ad is up): the mixer
    // plays silence and no clip moves on until it is let go.
    void SetAllPaused(bool paused);
    bool AllPaused() const;

    // Fills `frames` interleaved stereo frames (2 floats each); called on the audio thread.
    void Mix(float* out, int frames);
    // Plays `seconds` of audio into nowhere, for runs without a device.
    void Advance(double seconds);

  private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in clip frames
        float volume;
        float pitch;
        bool loop;
        bool mute;
        bool paused = false;
        bool ended = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // The one place voices move: with `out` it also sums their samples, without it only plays them on.
    void Render(float* out, int frames);
    void RenderVoice(Voice& voice, float* out, int frames) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;  // ordered by id, so lookups bisect
    std::uint64_t lastId_ = 0;
    float master_ = 1.0f;
    bool allPaused_ = false;
    double pendingFrames_ = 0.0;  // the part of a frame Advance has not played yet
};

}  // namespace engine
