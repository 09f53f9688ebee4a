// The app's audio service: the shared one plus a single voice line for spoken praise, prompts and names.
// One voice clip plays at a time: a line that is not crucial is dropped while another plays, a crucial
// one cuts the playing one off. Clips are found by key in the current language. The voice follows the
// effects switch: switched off, a line still takes its time but is not heard.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick {

class TWAudioManager : public Quenzibo::AudioManager {
  public:
    // Scene-set: the source that plays voice clips.
    engine::Handle<engine::AudioSource> _voiceJuke;

    // The audio service as the app's own, or null when there is none (or it is only the shared one).
    static TWAudioManager* Instance();

    // One key drawn at random from the list; nothing at all for an empty list.
    void PlayVoiceSound(const std::vector<std::string>& keys, bool crucial);
    void PlayVoiceSound(const std::string& key, bool crucial);
    bool IsPlayingVoiceSound() const { return _isPlayingVoiceSound; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine PlayVoiceRoutine(std::string key);
    void FollowEffectsSwitch(bool enabled);

    bool _isPlayingVoiceSound = false;
    engine::Coroutine _playVoiceSoundRoutine;
};

}  // namespace Tumblewick
