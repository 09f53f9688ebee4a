// Shows and hides a stretched rectangle by tweening its four edge insets between a showing and a
// hiding set, from the offsets it has when the animation is built.
#pragma once
#include "engine/core/Math.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick {

class AnchoredOffsetTweenAnimations : public TweenAnimations {
  public:
    float _showingLeft = 0, _showingRight = 0, _showingTop = 0, _showingBottom = 0;
    float _hidingLeft = 0, _hidingRight = 0, _hidingTop = 0, _hidingBottom = 0;

    engine::SequencePtr DoShowAnimation(bool instant) override;
    engine::SequencePtr DoHideAnimation(bool instant) override;

  private:
    // Lower-left offset to (left, bottom) and upper-right offset to (-right, -top), as one tween.
    engine::TweenPtr InsetsTo(float left, float right, float top, float bottom, float duration);
};

}  // namespace Tumblewick
