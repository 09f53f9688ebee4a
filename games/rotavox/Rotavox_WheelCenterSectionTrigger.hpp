// The wheel's window: the area over the place where the centred section rests. It keeps the sections
// inside in the order they came; the first is the centre section. A section leaving it is deselected
// (the music item ends the music mode).
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/physics2d/ITriggerHandler2D.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_WheelSection;

class Rotavox_WheelCenterSectionTrigger : public engine::Component, public engine::ITriggerHandler2D {
  public:
    // The centre section; null when the window is empty.
    Rotavox_WheelSection* CenterSection() const;
    const std::vector<engine::Handle<Rotavox_WheelSection>>& sectionsInside() const {
        return _currentWheelSectionsInside;
    }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    std::vector<engine::Handle<Rotavox_WheelSection>> _currentWheelSectionsInside;
};

}  // namespace Tumblewick::Games::Rotavox
