// The wheel's sound player: a centred animal says its name (written under the window meanwhile),
// makes its sound and says its name again; the music item's song loops on the game's own source in
// place of the background song. The next animal cancels what is still pending.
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

namespace Tumblewick::Games::Rotavox {

class Rotavox_Manager;

class Rotavox_GameSounds : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::AudioSource> _audioSource;
    float _timeBetweenAudios = 0.5f;
    std::shared_ptr<engine::AudioClip> _songClip;
    engine::Handle<engine::Text> _wordText;
    engine::Handle<ScaleTweenAnimations> _wordTextScaleAnimations;
    engine::Handle<Jukebox> _jukebox;

    // The animal sequence runs.
    bool IsPlayingAudio = false;

    void PlayAnimalSounds(const std::shared_ptr<engine::AudioClip>& animalSoundClip,
                          const std::string& animalNameKey);
    void PlaySong();
    void ContinueJukeboxMusic();
    void Stop();

    void Start() override;
    void OnDestroy() override;

  private:
    Rotavox_Manager* Manager();
    void KillSequences();

    engine::SequencePtr _animalSoundInvokeSequence, _repeatNameInvokeSequence;
    engine::Handle<Rotavox_Manager> _manager;
};

}  // namespace Tumblewick::Games::Rotavox
