/*
 * Hooks the scene's button up so that a click asks AgeVerification for access, and the rating
 * starts only from its callback.
 */
#include "services/rate/RateButton.hpp"

#include "engine/ui/Button.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/rate/RateNativo.hpp"

namespace Quenzibo {

void RateButton::Awake() {
    if (auto* b = button.get()) b->onClick.Add(this, [this] { ClickRate(); });
}

void RateButton::ClickRate() {
    AgeVerification::RequestAccess(this, [] { RateNativo::RateFromApp("RateButton.ClickRate"); });
}

}  // namespace Quenzibo
