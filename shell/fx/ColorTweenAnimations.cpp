/*
 * Tweens a picture's colour to its showing or hiding value through one shared builder. Without a
 * picture the builder logs an error and returns null.
 */
#include "shell/fx/ColorTweenAnimations.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick {

engine::TweenPtr ColorTweenAnimations::ColorTo(engine::Color color, float duration) {
    if (!Image) {
        engine::Log::Error("[ColorTweenAnimations.ColorTo] '" + name() + "' has no picture set");
        return nullptr;
    }
    return engine::DOColor(Image.get(), color, duration);
}

engine::SequencePtr ColorTweenAnimations::DoShowAnimation(bool instant) {
    return BuildShowSequence(instant, ColorTo(ShowingColor, showDuration(instant)));
}

engine::SequencePtr ColorTweenAnimations::DoHideAnimation(bool instant) {
    return BuildHideSequence(ColorTo(HidingColor, hideDuration(instant)));
}

void ColorTweenAnimations::OnShowStarted() {
    // Puts the picture at the hiding colour first, so a show runs the full change; a hide starts
    // from the present colour.
    if (Image) Image->color = HidingColor;
}

}  // namespace Tumblewick
