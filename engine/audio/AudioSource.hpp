// A component that plays clips on the main mixer: one clip of its own (volume, pitch, loop, mute, play on
// awake, pause, time) plus any number of fire-and-forget one-shots. Deactivating or destroying its object
// stops everything it plays, as does disabling the component.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing; it sounds at the next Play.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // <= 0 holds the sound still and silent
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from the beginning (or the time set while stopped); resumes it when paused.
    void Play();
    // Plays `clip` over whatever else plays, at volume × volumeScale; Stop ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or any one-shot plays (not while paused).
    bool isPlaying() const;
    // Seconds into the clip; 0 once it has played to its end.
    float time() const;
    void setTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        VoiceId id;
        float volumeScale;
    };
    static Mixer& mixer() { return Mixer::Main(); }
    bool CanPlay(const std::shared_ptr<AudioClip>& clip, const char* who) const;
    void PauseAll(bool paused);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    VoiceId voice_ = VoiceId::None;
    double startTime_ = 0.0;
    std::vector<OneShot> oneShots_;  // may hold ended ones; pruned as new ones start
};

}  // namespace engine
