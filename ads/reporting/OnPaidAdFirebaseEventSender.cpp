/*
 * Listens to the ads service's paid event from Start to OnDestroy and builds one parameter list
 * for each impression it lets through. The ignore list is checked first, so an ignored impression
 * never reaches the analytics lookup. That lookup happens at each impression, so this component
 * may start before the analytics service exists.
 */
#include "ads/reporting/OnPaidAdFirebaseEventSender.hpp"

#include <algorithm>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::Monetization {

void OnPaidAdFirebaseEventSender::Start() {
    auto* ads = AdsManager::Instance();
    TW_CHECK(ads, "[OnPaidAdFirebaseEventSender.Start] No ads service");
    ads->OnPaidEvent.Add(this, &OnPaidAdFirebaseEventSender::OnPaid);
}

void OnPaidAdFirebaseEventSender::OnDestroy() {
    // At teardown the ads service may already be gone, so a null instance is accepted here, unlike
    // in Start.
    if (auto* ads = AdsManager::Instance())
        ads->OnPaidEvent.Remove(this, &OnPaidAdFirebaseEventSender::OnPaid);
}

void OnPaidAdFirebaseEventSender::OnPaid(const AdRevenueData& data) {
    if (std::find(ignoredPlatforms.begin(), ignoredPlatforms.end(), data.platform) != ignoredPlatforms.end())
        return;
    // These three are sent even when empty or zero; the optional texts below are added only when
    // filled, in the order listed.
    std::vector<EventManager::Parameter> parameters{
        {"ad_platform", data.platform}, {"currency", data.currency}, {"value", data.revenue}};
    for (auto [name, value] :
         {std::pair{"ad_source", &data.networkName}, std::pair{"ad_unit_id", &data.unitId},
          std::pair{"ad_unit_name", &data.unitName}, std::pair{"ad_impression_id", &data.impressionId},
          std::pair{"ad_placement_name", &data.placementName}, std::pair{"ad_type", &data.type},
          std::pair{"ad_precision", &data.precision}})
        if (!value->empty()) parameters.emplace_back(name, *value);
    auto* firebase = FirebaseManager::Instance();
    TW_CHECK(firebase, "[OnPaidAdFirebaseEventSender.OnPaid] No analytics service: ad_impression dropped");
    std::vector<sdk::AnalyticsParameter> sent(parameters.begin(), parameters.end());
    firebase->LogEvent("ad_impression", sent);
}

}  // namespace Quenzibo::Monetization
