// The games scroll's size effect: during the intro every panel has the same, smallest size; Activate
// grows the centred one to its full size over half a second.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/ScrollSnap.hpp"

namespace Tumblewick {

class Menu_GamesScrollScale : public engine::Component {
  public:
    engine::Handle<engine::ScrollSnap> _scrollSnap;  // scene-set, with its scale effect on

    void Activate();

    void Awake() override;
    void OnDestroy() override;

  private:
    float _realMax = 1;  // the authored size of the centred panel
    engine::TweenPtr _activateTween;
};

}  // namespace Tumblewick
