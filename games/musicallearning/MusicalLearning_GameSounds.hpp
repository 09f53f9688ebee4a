// The carousel's sound player: a centred letter says its letter, then its word while the word is shown
// under the picture, perhaps followed by praise; the song button's song loops on the game's own source
// in place of the background song. Everything pending is cancelled by the next press.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Text.hpp"
#include "shell/audio/Jukebox.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_Manager;

class MusicalLearning_GameSounds : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::AudioSource> _audioSource;
    float _timeBetweenAudios = 0.5f;
    engine::Handle<engine::Text> _wordText;
    engine::Handle<ScaleTweenAnimations> _wordTextScaleAnimations;
    float _timeShowingWord = 1;
    engine::Handle<Jukebox> _jukebox;

    // From a letter's press until its word label has been hidden again.
    bool IsPlayingAudio = false;

    void Play(const std::string& letterAudioKey, const std::string& wordKey, bool foundLetter);
    void PlaySong(const std::shared_ptr<engine::AudioClip>& songClip);

    void Start() override;
    void OnDestroy() override;

  private:
    MusicalLearning_Manager* Manager();
    void KillSequences();
    void SpeakWord(const std::string& wordKey, bool foundLetter);

    engine::SequencePtr _wordAudioInvokeSequence, _wordShowAndHideSequence;
    engine::Handle<MusicalLearning_Manager> _manager;
};

}  // namespace Tumblewick::Games::MusicalLearning
