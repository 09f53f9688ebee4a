// One animal of the animal-care game, made of body parts: each time its turn comes it takes a new
// colour variation and new dirt, walks in and out with tweens and footsteps, makes its sound now and
// then, eats, celebrates with sounds and bursts, and shines once it is clean.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "games/animalcare/AnimalCare_AnimalAnimations.hpp"
#include "games/animalcare/AnimalCare_AnimalColors.hpp"
#include "games/animalcare/AnimalCare_AnimalPart.hpp"
#include "shell/fx/ReactionParticles.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_Animal : public engine::Component {
  public:
    // Scene-set.
    std::vector<engine::Handle<AnimalCare_AnimalPart>> _animalParts;
    std::vector<engine::Handle<AnimalCare_AnimalPart>> _animalPartsThatCanHaveDirt;
    AnimalCare_CleanableObjectConfigPtr _dirtConfig;
    std::pair<int, int> _amountOfInitialDirtRange{2, 5};  // min inclusive, max exclusive
    engine::Handle<AnimalCare_AnimalAnimations> _animations;
    engine::Handle<AnimalCare_AnimalColors> _colors;
    engine::Handle<engine::GameObject> _shineParticlesObject;
    engine::Handle<engine::ParticleSystem> _celebrationParticles;
    engine::Handle<ReactionParticles> _reactionParticles;
    float _outOfScreenPosition = 1000;  // anchored x before it comes in; it leaves towards the negated value
    float _inScreenPosition = 0;
    float _enterAnimationDuration = 1.5f;
    engine::Ease _enterAnimationEase = engine::Ease::OutQuad;
    float _exitAnimationDuration = 1.2f;
    engine::Ease _exitAnimationEase = engine::Ease::InQuad;
    std::string _idleAudioClip;
    engine::Vec2 _timeBetweenIdleAudiosRange{6, 10};
    std::string _walkAudioClip;
    int _walkAudioRepeats = 4;
    float _timeBetweenWalkAudios = 0.3f;
    std::string _eatAudioClip;
    std::string _celebrateHorseAudioClip;
    std::string _celebrateAudioClip;

    AnimalCare_AnimalPart* Head() const { return _head.get(); }

    void Initialize();
    void InstantlyToRight();
    engine::TweenPtr DoEnterAnimation();
    engine::TweenPtr DoExitAnimation();
    void PlayWalkAnimation();
    void PlayIdleAnimation();
    void PlayEatAnimation();
    void PlayCelebrateAnimation();
    void SetCleanVisuals();
    void DOShine();
    void StopPlayingIdleAudios();
    bool PlayingIdleAudios() const { return _idleSoundsSequence && _idleSoundsSequence->IsActive(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::TweenPtr MoveTo(float x, float duration, engine::Ease ease);
    void ScheduleIdleAudio();

    engine::Handle<AnimalCare_AnimalPart> _head;
    engine::TweenPtr _currentAnimationTween;
    engine::SequencePtr _currentWalkSoundSequence;
    engine::SequencePtr _idleSoundsSequence;
};

}  // namespace Tumblewick::Games::AnimalCare
