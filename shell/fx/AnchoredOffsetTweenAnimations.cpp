/*
 * Turns four edge insets into the two corner offsets of a rectangle and tweens both corners
 * together. Showing and hiding share one builder and differ in the insets and duration they pass.
 * The tweens change a shared pair of offsets, and an update callback copies that pair to the
 * rectangle.
 */
#include "shell/fx/AnchoredOffsetTweenAnimations.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick {

engine::TweenPtr AnchoredOffsetTweenAnimations::InsetsTo(float left, float right, float top, float bottom,
                                                         float duration) {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect) {
        engine::Log::Error("[AnchoredOffsetTweenAnimations.InsetsTo] '" + name() + "' has no rectangle");
        return nullptr;
    }
    struct Offsets {
        engine::Vec2 min, max;
    };
    // Starts from the rectangle's present offsets. The callbacks share ownership of the pair, so
    // it outlives this call for as long as one of them is kept.
    auto offsets = std::make_shared<Offsets>(Offsets{rect->offsetMin(), rect->offsetMax()});
    // A handle rather than the bare pointer, so that `write` can tell when the rectangle is gone
    // and do nothing.
    engine::Handle<engine::RectTransform> target = rect;
    auto write = [offsets, target] {
        if (!target) return;
        target->setOffsetMin(offsets->min);
        target->setOffsetMax(offsets->max);
    };
    auto lowerLeft = engine::Tween::To<engine::Vec2>([offsets] { return offsets->min; },
                                                     [offsets](engine::Vec2 v) { offsets->min = v; },
                                                     engine::Vec2{left, bottom}, duration);
    // Insets count inwards, so the upper-right corner takes them negated: 10 on the right and 20
    // at the top give (-10, -20), while 10 on the left and 20 at the bottom give (10, 20).
    auto upperRight = engine::Tween::To<engine::Vec2>([offsets] { return offsets->max; },
                                                      [offsets](engine::Vec2 v) { offsets->max = v; },
                                                      engine::Vec2{-right, -top}, duration);
    lowerLeft->OnUpdate(write);
    upperRight->OnUpdate(write);
    auto both = engine::Sequence::Create()->Append(lowerLeft)->Join(upperRight);
    return engine::Targeting(both, rect);
}

engine::SequencePtr AnchoredOffsetTweenAnimations::DoShowAnimation(bool instant) {
    return BuildShowSequence(
        instant, InsetsTo(_showingLeft, _showingRight, _showingTop, _showingBottom, showDuration(instant)));
}

engine::SequencePtr AnchoredOffsetTweenAnimations::DoHideAnimation(bool instant) {
    return BuildHideSequence(
        InsetsTo(_hidingLeft, _hidingRight, _hidingTop, _hidingBottom, hideDuration(instant)));
}

}  // namespace Tumblewick
