#include "ads/consent/SetSingularLimitDataSharing.hpp"

#include "ads/consent/ConsentManager.hpp"
#include "engine/core/Check.hpp"
#include "sdk/Attribution.hpp"

namespace Quenzibo {

void SetSingularLimitDataSharing::SetFromConsent() {
    auto* consent = ConsentManager::Instance();
    TW_CHECK(consent, "[SetSingularLimitDataSharing.SetFromConsent] No consent service");
    bool underRules = consent->isUserUnderGDPR();
    sdk::Attribution::LimitDataSharing(underRules);
    if (underRules) sdk::Attribution::TrackingOptIn();
}

}  // namespace Quenzibo
