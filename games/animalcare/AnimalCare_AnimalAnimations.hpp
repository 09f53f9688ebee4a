// Drives an animal's animator by trigger names: the members of the trigger enumeration are the names.
#pragma once
#include <string_view>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"

namespace Tumblewick::Games::AnimalCare {

enum class AnimalCare_AnimalAnimationTrigger {
    None = -1,
    Idle = 0,
    Celebrate = 1,
    Walk = 2,
    Eat = 3,
    Count = 4
};

std::string_view TriggerName(AnimalCare_AnimalAnimationTrigger trigger);

class AnimalCare_AnimalAnimations : public engine::Component {
  public:
    engine::Handle<engine::Animator> _animator;

    void Play(AnimalCare_AnimalAnimationTrigger trigger);
};

}  // namespace Tumblewick::Games::AnimalCare
