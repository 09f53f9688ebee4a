/*
 * Subscribes to the ads service's paid event in Start, unsubscribes in OnDestroy, and passes each
 * impression straight on in one static call.
 */
#include "ads/reporting/OnPaidAdSingularEventSender.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "sdk/Attribution.hpp"

namespace Quenzibo::Monetization {

void OnPaidAdSingularEventSender::Start() {
    auto* ads = AdsManager::Instance();
    TW_CHECK(ads, "[OnPaidAdSingularEventSender.Start] No ads service");
    ads->OnPaidEvent.Add(this, &OnPaidAdSingularEventSender::OnPaid);
}

void OnPaidAdSingularEventSender::OnDestroy() {
    if (auto* ads = AdsManager::Instance())
        ads->OnPaidEvent.Remove(this, &OnPaidAdSingularEventSender::OnPaid);
}

// The record is filled by position, so the fields must keep this order; two swapped texts would
// still compile and land under the wrong names.
void OnPaidAdSingularEventSender::OnPaid(const AdRevenueData& data) {
    // The record leaves out the optional texts that are empty.
    sdk::Attribution::AdRevenue({data.platform, data.currency, data.revenue, data.networkName, data.unitId,
                                 data.unitName, data.impressionId, data.placementName, data.type,
                                 data.precision});
}

}  // namespace Quenzibo::Monetization
