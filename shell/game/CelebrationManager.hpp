// The end-of-round celebration: stars and confetti, party sounds and a jingle, a cheering text, a dimmed
// background and a grid of coloured balloons that rise from below the screen and pop when touched.
// Once the last balloon has left or popped it fades out, asks for an interstitial, waits for the
// confetti to settle and deactivates itself. The first celebration with a balloon template also shows
// a tap hint with the tutorial hand.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "services/localization/SetText.hpp"
#include "shell/fx/TutorialHand.hpp"

namespace Tumblewick::Games {

class Balloon;

class CelebrationManager : public engine::Component {
  public:
    struct Vector2Int {
        int x = 0, y = 0;
    };

    // Shared by every celebration: the jukebox stops on the start and goes on at the finishing phase.
    static inline engine::Event<> OnStartCelebration;
    static inline engine::Event<> OnFinishingCelebration;
    static inline engine::Event<> OnEndCelebration;

    // Scene-set.
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::CanvasScaler> _canvasScaler;
    engine::Handle<engine::Image> _bgBlocker;
    float _bgBlockerFinalAlpha = 0.35f;
    engine::Handle<engine::ParticleSystem> _starParticles;
    engine::Handle<engine::ParticleSystem> _confettiParticles;
    engine::Handle<engine::GameObject> _balloonsHolder;
    // Its name also names the hint's storage key.
    engine::ObjectTemplate _balloonTemplate;
    Vector2Int _balloonsGridSize;  // columns, rows
    engine::Handle<engine::GameObject> _balloonKillerTop, _balloonKillerLeft, _balloonKillerRight;
    std::vector<std::shared_ptr<engine::AudioClip>> _startPartyAudioClips;
    std::vector<std::shared_ptr<engine::AudioClip>> _winJingleAudioClips;
    engine::Handle<engine::TweenAnimation> _celebrationTextAnimator;
    engine::Handle<engine::CanvasGroup> _celebrationTextCanvasGroup;
    engine::Handle<Quenzibo::SetText> _celebrationTextSetText;
    float _celebrationTextTimeOnScreen = 1.5f;
    std::vector<std::string> _celebrationTextKeys;
    std::vector<engine::Handle<Balloon>> _balloonPool;
    engine::Handle<TutorialHand> _tutorialHand;
    float _timeToStartTutorial = 2;
    std::string _tapForMoreFunVoiceKey;

    bool IsPlayingAnimation() const { return _isPlayingAnimation; }
    bool IsFinishingAnimation() const { return _isFinishingAnimation; }
    const std::vector<engine::Handle<Balloon>>& activeBalloons() const { return _activeBalloons; }
    // "CELEBRATION_TUTORIAL_COMPLETED" and the balloon template's name in capitals.
    std::string _pp_TutorialCompletedKey() const;

    void StartCelebration();
    // Back to the pool; the last active balloon starts the end of the celebration.
    void DespawnBalloon(Balloon* balloon);

    void Awake() override;
    void OnDestroy() override;

  private:
    void SpawnBalloons();
    Balloon* TakeBalloon();
    void ShowCheeringText();
    engine::Routine MoveBalloons();
    engine::Routine EndCelebration();
    engine::Routine TapHint();
    bool OutOfScreen(const Balloon& balloon) const;
    void KillTweens();

    std::vector<engine::Handle<Balloon>> _activeBalloons;
    engine::Coroutine _balloonsMovementRoutine;
    engine::TweenPtr _bgBlockerTween, _celebrationTextInvokeDisappearSequence,
        _celebrationTextCanvasGroupFadeTween;
    bool _isPlayingAnimation = false;
    bool _isFinishingAnimation = false;
};

}  // namespace Tumblewick::Games
