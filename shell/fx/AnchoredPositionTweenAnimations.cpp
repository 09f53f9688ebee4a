/*
 * Slides a rectangle to its showing or hiding position through one shared move tween. Nothing
 * resets the position first, so a show that interrupts a hide carries on from where the rectangle
 * is.
 */
#include "shell/fx/AnchoredPositionTweenAnimations.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick {

engine::TweenPtr AnchoredPositionTweenAnimations::MoveTo(engine::Vec2 position, float duration) {
    auto* rect = engine::RectTransform::Of(gameObject());
    // Without a rectangle the error is logged and the null goes on to the sequence builder in
    // place of a tween.
    if (!rect) {
        engine::Log::Error("[AnchoredPositionTweenAnimations.MoveTo] '" + name() + "' has no rectangle");
        return nullptr;
    }
    return engine::DOAnchorPos(rect, position, duration);
}

engine::SequencePtr AnchoredPositionTweenAnimations::DoShowAnimation(bool instant) {
    return BuildShowSequence(instant, MoveTo(ShowingPosition, showDuration(instant)));
}

engine::SequencePtr AnchoredPositionTweenAnimations::DoHideAnimation(bool instant) {
    return BuildHideSequence(MoveTo(HidingPosition, hideDuration(instant)));
}

}  // namespace Tumblewick
