/*
 * Places, fades and animates a pointing hand through three tween slots: its own fade, a looping
 * demonstration, and the move which that demonstration starts. `Show` sets a position and visual
 * and fades in, while `Hide` stops all three slots and deactivates the object once the fade-out
 * completes. The two demonstrations stop earlier tweens, then build an endless sequence whose
 * fades are steps of its own. `_isShowing` follows `Show` and `Hide` only, so a demonstration does
 * not set it.
 */
#include "shell/fx/TutorialHand.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick {
namespace {
// Where a demonstration puts the hand for an object: its world position, or that position on the
// screen when the hand lives on a screen canvas and the object in the world.
engine::Vec3 PlaceOf(const engine::GameObject* go, bool toScreen) {
    engine::Vec3 world = go->transform()->position();
    // Without a main camera the world position is used unconverted.
    engine::Camera* camera = toScreen ? engine::Camera::main() : nullptr;
    return camera ? camera->WorldToScreenPoint(world) : world;
}
// Kills without completing, so a replaced fade-out does not run its deactivation, and clears the
// caller's pointer.
void KillTween(engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
    tween.reset();
}
}  // namespace

// Resets the scale, so a `SetScale` made before this runs is overwritten.
void TutorialHand::Start() {
    ResetToDefaultScale();
    if (SceneTransitioner* transitioner = SceneTransitioner::Instance())
        transitioner->OnTransitionStarted.Add(this, &TutorialHand::OnTransitionStarted);
}

// The tween callbacks capture `this`, so they are stopped before the hand goes away. The
// transitioner is looked up again because it may no longer exist.
void TutorialHand::OnDestroy() {
    StopTweens();
    if (SceneTransitioner* transitioner = SceneTransitioner::Instance())
        transitioner->OnTransitionStarted.Remove(this, &TutorialHand::OnTransitionStarted);
}

void TutorialHand::Show(engine::Vec3 position) {
    Show(position, _defaultVisual);
}

void TutorialHand::Show(engine::Vec3 position, TutorialHandVisual visual) {
    _isShowing = true;
    transform()->setPosition(position);
    SetVisual(visual, true);
    gameObject()->SetActive(true);
    FadeIn();
}

void TutorialHand::Hide() {
    if (!gameObject()->activeSelf()) return;
    // A running demonstration also writes the alpha, so it has to stop before the fade-out starts.
    StopTweens();
    FadeOut([this] {
        gameObject()->SetActive(false);
        _isShowing = false;
    });
}

// The visual's number is its index in `_handObjects`: `MoveHorizontal`, 2, activates the third
// object and deactivates the others.
void TutorialHand::SetVisual(TutorialHandVisual visual, bool changeHandSprite) {
    _currentVisual = visual;
    if (changeHandSprite && !_possibleHandSprites.empty()) {
        auto sprite =
            _possibleHandSprites[engine::Random::Range(0, static_cast<int>(_possibleHandSprites.size()))];
        // All images get the same drawing, so a later change of visual with `changeHandSprite`
        // false keeps the picture.
        for (const auto& image : _handImages)
            if (image) image->setSprite(sprite);
    }
    for (std::size_t i = 0; i < _handObjects.size(); ++i)
        if (_handObjects[i]) _handObjects[i]->SetActive(static_cast<int>(i) == static_cast<int>(visual));
}

void TutorialHand::SetScale(float scale) {
    transform()->setLocalScale({scale, scale, scale});
}

void TutorialHand::StopTweens() {
    KillTween(_fadeTween);
    // Killing the sequence does not reach the move, which a callback started as a separate tween,
    // hence the third kill below.
    if (_currentAnimationSequence) _currentAnimationSequence->Kill(false);
    _currentAnimationSequence.reset();
    KillTween(_auxAnimationTween);
}

void TutorialHand::FadeIn() {
    KillTween(_fadeTween);
    if (!_canvasGroup) return;
    _canvasGroup->alpha = 0;
    _fadeTween = engine::DOFade(_canvasGroup.get(), 1, TimeToFade);
}

void TutorialHand::FadeOut(engine::TweenCallback onFaded) {
    KillTween(_fadeTween);
    // With no canvas group there is nothing to fade, so the callback runs at once and `Hide` still
    // deactivates the hand.
    if (!_canvasGroup) {
        if (onFaded) onFaded();
        return;
    }
    _fadeTween = engine::DOFade(_canvasGroup.get(), 0, TimeToFade);
    if (onFaded) _fadeTween->OnComplete(std::move(onFaded));
}

// The step takes `TimeToFade` even with no canvas group, which keeps a loop's timing. The handle
// lets it skip a group destroyed meanwhile.
engine::TweenPtr TutorialHand::FadeStep(float from, float to) {
    engine::Handle<engine::CanvasGroup> group = _canvasGroup;
    return engine::Tween::Virtual(from, to, TimeToFade, [group](float alpha) {
        if (group) group->alpha = alpha;
    });
}

// One loop lasts two fades plus `duration` and `timeBetweenLoops`: with the default 0.5 s fade, a
// 1 s move and a 0.5 s wait, 0.5 + 1 + 0.5 + 0.5 = 2.5 s.
void TutorialHand::MoveToTargetLoop(engine::GameObject* origin, engine::GameObject* target,
                                    bool worldToScreenPointConversionNeeded, float duration,
                                    engine::Ease ease, float timeBetweenLoops) {
    if (!origin || !target) {
        engine::Log::Error("[TutorialHand.MoveToTargetLoop] the demonstration needs an origin and a target");
        return;
    }
    StopTweens();
    SetVisual(TutorialHandVisual::Default, true);
    gameObject()->SetActive(true);
    // Either object may be destroyed while the loop runs; the handles let the callbacks notice and
    // skip their step.
    engine::Handle<engine::GameObject> from = origin, to = target;
    const bool convert = worldToScreenPointConversionNeeded;
    auto sequence = engine::Sequence::Create();
    engine::Targeting(sequence, this);
    sequence->AppendCallback([this, from, convert] {
        if (from) transform()->setPosition(PlaceOf(from.get(), convert));
    });
    sequence->Append(FadeStep(0, 1));
    // The move is made anew in each loop, so it heads for where the target is at that moment, not
    // where it was when the sequence was built.
    sequence->AppendCallback([this, to, convert, duration, ease] {
        if (!to) return;
        KillTween(_auxAnimationTween);
        _auxAnimationTween = engine::DOMove(transform(), PlaceOf(to.get(), convert), duration)->SetEase(ease);
    });
    // The move runs outside the sequence, so this interval holds the fade-out back until it has
    // ended.
    sequence->AppendInterval(duration);
    sequence->Append(FadeStep(1, 0));
    sequence->AppendInterval(timeBetweenLoops);
    sequence->SetLoops(-1);
    _currentAnimationSequence = sequence;
}

// One loop is a fade in, the hold and a fade out: 0.5 + 1 + 0.5 = 2 s for a 1 s hold. The sideways
// motion itself belongs to the visual objects, not to this sequence.
void TutorialHand::AlternateHorizontalAndVerticalMovement(engine::Vec3 position, float timeInEachAnimation,
                                                          bool startHorizontal) {
    StopTweens();
    transform()->setPosition(position);
    SetVisual(startHorizontal ? TutorialHandVisual::MoveHorizontal : TutorialHandVisual::MoveVertical, true);
    gameObject()->SetActive(true);
    auto sequence = engine::Sequence::Create();
    engine::Targeting(sequence, this);
    sequence->Append(FadeStep(0, 1));
    sequence->AppendInterval(timeInEachAnimation);
    sequence->Append(FadeStep(1, 0));
    // The visuals swap while the alpha is 0, so the change is not seen, and the drawing stays the
    // same.
    sequence->AppendCallback([this] {
        SetVisual(_currentVisual == TutorialHandVisual::MoveHorizontal ? TutorialHandVisual::MoveVertical
                                                                       : TutorialHandVisual::MoveHorizontal,
                  false);
    });
    sequence->SetLoops(-1);
    _currentAnimationSequence = sequence;
}

}  // namespace Tumblewick
