/*
 * Turns a trigger value into the name the animator knows and fires it. Values other than the four
 * real triggers, such as None and Count, give an empty name, which Play ignores, just as it does a
 * missing animator.
 */
#include "games/animalcare/AnimalCare_AnimalAnimations.hpp"

namespace Tumblewick::Games::AnimalCare {

std::string_view TriggerName(AnimalCare_AnimalAnimationTrigger trigger) {
    switch (trigger) {
        case AnimalCare_AnimalAnimationTrigger::Idle:
            return "Idle";
        case AnimalCare_AnimalAnimationTrigger::Celebrate:
            return "Celebrate";
        case AnimalCare_AnimalAnimationTrigger::Walk:
            return "Walk";
        case AnimalCare_AnimalAnimationTrigger::Eat:
            return "Eat";
        default:
            return "";
    }
}

void AnimalCare_AnimalAnimations::Play(AnimalCare_AnimalAnimationTrigger trigger) {
    std::string_view name = TriggerName(trigger);
    if (_animator && !name.empty()) _animator->SetTrigger(name);
}

}  // namespace Tumblewick::Games::AnimalCare
