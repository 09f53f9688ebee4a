#include "ads/consent/SetSingularLimitDataSharing.hpp"

#include "ads/consent/ConsentManager.hpp"
#include "engine/core/Check.hpp"
#include "sdk/Attribution.hpp"

namespace Quenzibo {

void SetSingularLimitDataSharing::SetFromConsent() {
    auto* consent = ConsentManager::Instance();
    TW_CHECK(consent, "[SetSingularLimitDataSharing.SetFromConsent] No consent service");
    bool underRules = consent->isUserUnderGDPR();
    // A child-directed app limits what the attribution service shares on every device.
    sdk::Attribution::LimitDataSharing(underRules || consent->tagForChildDirectedTreatment());
    // A declined choice never opts in: only storing on the device and measuring ad performance,
    // both consented, allow it.
    if (underRules && consent->Outcome().adUserData) sdk::Attribution::TrackingOptIn();
}

}  // namespace Quenzibo
