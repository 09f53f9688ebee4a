/*
 * Activates its object if the android flag is set and deactivates it otherwise.
 */
#include "services/init/ActivateOnBuildTarget.hpp"

#include "engine/core/GameObject.hpp"

namespace Quenzibo {

void ActivateOnBuildTarget::Awake() {
    gameObject()->SetActive(android);
}

}  // namespace Quenzibo
