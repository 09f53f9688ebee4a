// Shows and hides by the object's local scale, growing from the hiding scale to the showing scale.
#pragma once
#include "engine/core/Math.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick {

class ScaleTweenAnimations : public TweenAnimations {
  public:
    engine::Vec3 ShowingScale{1, 1, 1};
    engine::Vec3 HidingScale{0, 0, 0};

    engine::SequencePtr DoShowAnimation(bool instant) override;
    engine::SequencePtr DoHideAnimation(bool instant) override;

  protected:
    void OnShowStarted() override;
};

}  // namespace Tumblewick
