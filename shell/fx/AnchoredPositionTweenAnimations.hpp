// Shows and hides by sliding the rectangle's anchored position, from wherever it is, to its showing or
// hiding position.
#pragma once
#include "engine/core/Math.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick {

class AnchoredPositionTweenAnimations : public TweenAnimations {
  public:
    engine::Vec2 ShowingPosition;
    engine::Vec2 HidingPosition;

    engine::SequencePtr DoShowAnimation(bool instant) override;
    engine::SequencePtr DoHideAnimation(bool instant) override;

  private:
    engine::TweenPtr MoveTo(engine::Vec2 position, float duration);
};

}  // namespace Tumblewick
