// The wheel's window.
#include "games/rotavox/Rotavox_WheelCenterSectionTrigger.hpp"

#include <algorithm>

#include "games/rotavox/Rotavox_WheelSection.hpp"
#include "games/rotavox/Rotavox_WheelSectionCollider.hpp"

namespace Tumblewick::Games::Rotavox {

// An arriving section goes to the back of the list and a leaving one is taken out, so the earliest
// arrival still inside counts as the centre. Handles that no longer point to a section are passed
// over.
Rotavox_WheelSection* Rotavox_WheelCenterSectionTrigger::CenterSection() const {
    for (const auto& section : _currentWheelSectionsInside)
        if (section) return section.get();
    return nullptr;
}

void Rotavox_WheelCenterSectionTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Rotavox_WheelSection* section = Rotavox_WheelSectionCollider::SectionOf(other))
        _currentWheelSectionsInside.emplace_back(section);
}

void Rotavox_WheelCenterSectionTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    Rotavox_WheelSection* section = Rotavox_WheelSectionCollider::SectionOf(other);
    if (!section) return;
    // Taken out before OnDeselected runs, so nothing called from there still finds this section in
    // the window.
    std::erase_if(_currentWheelSectionsInside,
                  [section](const auto& inside) { return inside.get() == section; });
    section->OnDeselected();
}

}  // namespace Tumblewick::Games::Rotavox
