// A hidden area on the wheel's path: a section leaving it takes the item that follows its
// neighbour's, in the direction the wheel turns.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/physics2d/ITriggerHandler2D.hpp"
#include "games/rotavox/Rotavox_WheelSection.hpp"
#include "games/rotavox/Rotavox_WheelSectionCollider.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_WheelItemChangerTrigger : public engine::Component, public engine::ITriggerHandler2D {
  public:
    void OnTriggerExit2D(engine::Collider2D* other) override {
        if (Rotavox_WheelSection* section = Rotavox_WheelSectionCollider::SectionOf(other))
            section->CheckForWheelItemChange();
    }
};

}  // namespace Tumblewick::Games::Rotavox
