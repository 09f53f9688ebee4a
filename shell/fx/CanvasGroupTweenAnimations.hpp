// Shows and hides by fading a canvas group. When `_interactable`, the group takes no touches while it
// fades: only once fully shown, and never while hidden.
#pragma once
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick {

class CanvasGroupTweenAnimations : public TweenAnimations {
  public:
    engine::Handle<engine::CanvasGroup> CanvasGroup;
    bool _interactable = false;
    float ShowingAlpha = 1;
    float HidingAlpha = 0;

    engine::SequencePtr DoShowAnimation(bool instant) override;
    engine::SequencePtr DoHideAnimation(bool instant) override;

  protected:
    void OnShowStarted() override;
    void OnShown() override;
    void OnHideStarted() override;

  private:
    engine::TweenPtr FadeTo(float alpha, float duration);
    void SetTouchable(bool touchable);
};

}  // namespace Tumblewick
