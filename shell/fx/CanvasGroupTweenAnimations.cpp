/*
 * Fades a canvas group between two alphas and switches its touch flags at the start and end of a
 * show and at the start of a hide. A missing group is logged when a fade is built and passed over
 * elsewhere.
 */
#include "shell/fx/CanvasGroupTweenAnimations.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick {

engine::TweenPtr CanvasGroupTweenAnimations::FadeTo(float alpha, float duration) {
    if (!CanvasGroup) {
        engine::Log::Error("[CanvasGroupTweenAnimations.FadeTo] '" + name() + "' has no canvas group set");
        return nullptr;
    }
    return engine::DOFade(CanvasGroup.get(), alpha, duration);
}

void CanvasGroupTweenAnimations::SetTouchable(bool touchable) {
    // When `_interactable` is off, both flags keep whatever values they were given elsewhere.
    if (!_interactable || !CanvasGroup) return;
    CanvasGroup->blocksRaycasts = touchable;
    CanvasGroup->interactable = touchable;
}

engine::SequencePtr CanvasGroupTweenAnimations::DoShowAnimation(bool instant) {
    return BuildShowSequence(instant, FadeTo(ShowingAlpha, showDuration(instant)));
}

engine::SequencePtr CanvasGroupTweenAnimations::DoHideAnimation(bool instant) {
    return BuildHideSequence(FadeTo(HidingAlpha, hideDuration(instant)));
}

void CanvasGroupTweenAnimations::OnShowStarted() {
    // A show begins at the hiding alpha even if the group was partly visible; a hide has no such
    // reset.
    if (CanvasGroup) CanvasGroup->alpha = HidingAlpha;
    SetTouchable(false);
}

void CanvasGroupTweenAnimations::OnShown() {
    SetTouchable(true);
}

void CanvasGroupTweenAnimations::OnHideStarted() {
    SetTouchable(false);
}

}  // namespace Tumblewick
