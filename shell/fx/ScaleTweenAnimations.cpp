/*
 * Supplies the scale tweens that the base class wraps in its show and hide sequences.
 */
#include "shell/fx/ScaleTweenAnimations.hpp"

#include "engine/tween/Shortcuts.hpp"

namespace Tumblewick {

engine::SequencePtr ScaleTweenAnimations::DoShowAnimation(bool instant) {
    return BuildShowSequence(instant, engine::DOScale(transform(), ShowingScale, showDuration(instant)));
}

engine::SequencePtr ScaleTweenAnimations::DoHideAnimation(bool instant) {
    return BuildHideSequence(engine::DOScale(transform(), HidingScale, hideDuration(instant)));
}

// Called from the show sequence's start callback, so showing grows from `HidingScale` even if the
// object had another scale.
void ScaleTweenAnimations::OnShowStarted() {
    transform()->setLocalScale(HidingScale);
}

}  // namespace Tumblewick
