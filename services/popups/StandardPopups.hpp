// The maker's shared popups as a scene shows them, built closed under `parent` with every scene-set
// field wired: the rating prompt, the exit confirmation, and the popup manager's dimmed background.
#pragma once
#include "engine/core/GameObject.hpp"

namespace Quenzibo {

class ExitPanel;
class PopupManager;
class RatePopup;

// The manager with its background on `go`, the root of the app-wide popup service.
PopupManager* BuildPopupManager(engine::GameObject* go);
// Registered with the scheduler as "RatePopup".
RatePopup* BuildRatePopup(engine::GameObject* parent = nullptr);
ExitPanel* BuildExitPanel(engine::GameObject* parent = nullptr);

}  // namespace Quenzibo
