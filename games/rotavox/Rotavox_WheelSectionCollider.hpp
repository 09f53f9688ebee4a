// Marks a section's collider for the wheel's two trigger areas; colliders without it are ignored.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_WheelSection;

class Rotavox_WheelSectionCollider : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<Rotavox_WheelSection> WheelSection;

    // The section of a collider that entered or left an area; null for any other collider.
    static Rotavox_WheelSection* SectionOf(engine::Collider2D* collider) {
        auto* marker =
            collider ? collider->gameObject()->GetComponent<Rotavox_WheelSectionCollider>() : nullptr;
        return marker ? marker->WheelSection.get() : nullptr;
    }
};

}  // namespace Tumblewick::Games::Rotavox
