// The editor-made popup animation: restart, reverse, and the waits that make `IsOpen` last through the
// whole close.
#include "shell/popups/PopupAnimations.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick {

namespace {

bool TransitionRunning() {
    auto* transitioner = SceneTransitioner::Instance();
    return transitioner && transitioner->IsOnTransition();
}

}  // namespace

void PopupAnimations::OpenAnimations() {
    if (_disableOnClose || !gameObject()->activeSelf()) {
        // Hidden until the opening really starts, which may wait for a scene transition.
        if (!_isOpen) SetGroup(0, false, true);
        gameObject()->SetActive(true);
    }
    Run(OpenRoutine());
}

void PopupAnimations::CloseAnimations() {
    if (!gameObject()->activeInHierarchy()) {
        // Nothing to animate on an inactive panel: it is closed at once.
        OnCompleteClose();
        return;
    }
    Run(CloseRoutine());
}

void PopupAnimations::Run(engine::Routine routine) {
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(std::move(routine));
}

engine::Routine PopupAnimations::OpenRoutine() {
    co_await engine::WaitWhile(TransitionRunning);
    OnStartOpen();
    for (auto& tween : _openTweenComponents)
        if (tween) tween->DORestart();
    // The restarted tweens first move on the next tween update: that frame stays unseen.
    co_await engine::WaitForEndOfFrame();
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (OpenAnimationDuration > 0) co_await engine::WaitForSeconds(OpenAnimationDuration);
    OnCompleteOpen();
}

engine::Routine PopupAnimations::CloseRoutine() {
    OnStartClose();
    for (auto& tween : _openTweenComponents)
        if (tween) tween->DOPlayBackwards();
    if (CloseAnimationDuration > 0) co_await engine::WaitForSeconds(CloseAnimationDuration);
    OnCompleteClose();
}

void PopupAnimations::OnStartOpen() {
    _isOpen = true;
    SetGroup(0, false, true);
    if (_disableOnClose) gameObject()->SetActive(true);
    OnStartOpenEvents.Invoke();
}

void PopupAnimations::OnCompleteOpen() {
    SetGroup(_canvasGroup ? _canvasGroup->alpha : 1, true, true);
    OnCompleteOpenEvents.Invoke();
}

void PopupAnimations::OnStartClose() {
    SetGroup(_canvasGroup ? _canvasGroup->alpha : 1, false, true);
    OnStartCloseEvents.Invoke();
}

void PopupAnimations::OnCompleteClose() {
    _isOpen = false;
    SetGroup(0, false, false);
    if (_disableOnClose) gameObject()->SetActive(false);
    OnCompleteCloseEvents.Invoke();
}

void PopupAnimations::SetGroup(float alpha, bool interactable, bool blocksRaycasts) {
    auto* group = _canvasGroup.get();
    if (!group) return;
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = blocksRaycasts;
}

float PopupAnimations::LongestDuration(const Tweens& tweens) {
    float longest = -1;
    for (auto& tween : tweens)
        if (tween) longest = std::max(longest, tween->delay + tween->duration);
    return longest;
}

void PopupAnimations::RecomputeDurations() {
    OpenAnimationDuration = LongestDuration(_openTweenComponents);
    CloseAnimationDuration = LongestDuration(_closeTweenComponents);
}

}  // namespace Tumblewick
