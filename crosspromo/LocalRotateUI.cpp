/*
 * Advances the object's local z angle every Update; at the default speed, 0.02 s adds −4 degrees.
 */
#include "crosspromo/LocalRotateUI.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace Quenzibo::CrossPromo {

void LocalRotateUI::Update() {
    transform()->setLocalEulerZ(transform()->localEulerZ() + rotationSpeed * engine::Time::deltaTime());
}

}  // namespace Quenzibo::CrossPromo
