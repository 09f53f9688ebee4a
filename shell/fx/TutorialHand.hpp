// The pointing hand that shows a toddler what to do: shown at a point with one of four visuals, hidden
// with a fade, or looping a demonstration (a move from one object to another, or a swipe that
// alternates between sideways and up and down). Every scene transition fades it out.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick {

class TutorialHand : public engine::Component {
  public:
    enum class TutorialHandVisual { Default = 0, Scale = 1, MoveHorizontal = 2, MoveVertical = 3 };

    // Scene-set: one object and one hand picture per visual, in visual order.
    std::vector<engine::Handle<engine::GameObject>> _handObjects;
    std::vector<engine::Handle<engine::Image>> _handImages;
    std::vector<std::shared_ptr<engine::Sprite>> _possibleHandSprites;
    float _defaultScale = 0.8f;
    TutorialHandVisual _defaultVisual = TutorialHandVisual::Default;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    float TimeToFade = 0.5f;

    bool IsShowing() const { return _isShowing; }
    TutorialHandVisual currentVisual() const { return _currentVisual; }

    void Show(engine::Vec3 position);
    void Show(engine::Vec3 position, TutorialHandVisual visual);
    // Fades out and deactivates; nothing when the hand is not active.
    void Hide();
    void SetVisual(TutorialHandVisual visual, bool changeHandSprite);
    void SetScale(float scale);
    void ResetToDefaultScale() { SetScale(_defaultScale); }
    // Loops: appear at the origin, move to the target over `duration`, fade out, wait, again.
    void MoveToTargetLoop(engine::GameObject* origin, engine::GameObject* target,
                          bool worldToScreenPointConversionNeeded, float duration, engine::Ease ease,
                          float timeBetweenLoops);
    // Loops a swipe at `position`, switching between the sideways and the up-and-down visual.
    void AlternateHorizontalAndVerticalMovement(engine::Vec3 position, float timeInEachAnimation,
                                                bool startHorizontal);
    // Kills the fade, the demonstration and its move, without completing them.
    void StopTweens();

    void Start() override;
    void OnDestroy() override;

  private:
    void FadeIn();
    void FadeOut(engine::TweenCallback onFaded = {});
    // The fade as a step of a demonstration (not the hand's own fade, which a demonstration leaves alone).
    engine::TweenPtr FadeStep(float from, float to);
    void OnTransitionStarted() { Hide(); }

    TutorialHandVisual _currentVisual = TutorialHandVisual::Default;
    engine::TweenPtr _fadeTween;
    engine::SequencePtr _currentAnimationSequence;
    engine::TweenPtr _auxAnimationTween;
    bool _isShowing = false;
};

}  // namespace Tumblewick
