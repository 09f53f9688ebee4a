// An app that plays a few tween animations while it is open and pauses them once it has closed.
#pragma once
#include <vector>

#include "engine/tween/TweenAnimation.hpp"
#include "games/smartphone/Smartphone_App.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_TweenAnimationApp : public Smartphone_App {
  public:
    // Scene-set.
    TweenAnimations _tweenAnimations;

  protected:
    void OnStartOpen() override;
    void OnCompleteClose() override;
};

}  // namespace Tumblewick::Games::Smartphone
