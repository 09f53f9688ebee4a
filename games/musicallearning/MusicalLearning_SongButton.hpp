// The carousel's song button: centred, it starts a song with dancing characters, a moving background
// pattern and particles, which last until another button is centred.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "games/musicallearning/MusicalLearning_Button.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_SongModeCharacter;

class MusicalLearning_SongButton : public MusicalLearning_Button {
  public:
    // Scene-set.
    std::shared_ptr<engine::AudioClip> _songAudioClip;
    engine::Handle<engine::CanvasGroup> _songModePatternCanvasGroup;
    std::vector<engine::Handle<engine::ParticleSystem>> _songModeParticles;
    std::vector<engine::Handle<MusicalLearning_SongModeCharacter>> _characters;
    std::shared_ptr<engine::Sprite> _pressParticlesSprite;
    std::vector<std::string> _songModeVoiceKeys;

    bool isPlaying() const { return _isPlaying; }

    void PressButtonEffect() override;
    void Deselect() override;

    void OnDestroy() override;

  private:
    void FadePattern(float alpha);

    bool _isPlaying = false;
    engine::TweenPtr _canvasGroupTween;
};

}  // namespace Tumblewick::Games::MusicalLearning
