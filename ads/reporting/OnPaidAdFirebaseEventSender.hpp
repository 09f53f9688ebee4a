// Turns every paid impression of the ads service into the analytics event "ad_impression" (to the
// analytics service only), unless the impression's platform is in the ignore list.
#pragma once
#include <string>
#include <vector>

#include "ads/core/AdRevenueData.hpp"
#include "engine/core/Component.hpp"

namespace Quenzibo::Monetization {

class OnPaidAdFirebaseEventSender : public engine::Component {
  public:
    std::vector<std::string> ignoredPlatforms;  // scene value

    void Start() override;
    void OnDestroy() override;

  private:
    void OnPaid(const AdRevenueData& data);
};

}  // namespace Quenzibo::Monetization
