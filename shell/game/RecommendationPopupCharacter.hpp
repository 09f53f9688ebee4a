// The recommendation popup's little companion: it starts dancing as soon as it exists.
#pragma once
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Tumblewick::Games {

class RecommendationPopupCharacter : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Animator> _animator;
    std::string _startAnimationTrigger = "Dance";

    void Awake() override;
};

}  // namespace Tumblewick::Games
