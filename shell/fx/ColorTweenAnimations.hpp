// Shows and hides by tweening a picture's colour between its hiding and showing colours.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick {

class ColorTweenAnimations : public TweenAnimations {
  public:
    engine::Handle<engine::Image> Image;
    engine::Color ShowingColor = engine::Color::White();
    engine::Color HidingColor = engine::Color::Clear();

    engine::SequencePtr DoShowAnimation(bool instant) override;
    engine::SequencePtr DoHideAnimation(bool instant) override;

  protected:
    void OnShowStarted() override;

  private:
    engine::TweenPtr ColorTo(engine::Color color, float duration);
};

}  // namespace Tumblewick
