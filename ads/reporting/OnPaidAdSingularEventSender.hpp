// Turns every paid impression of the ads service into an ad-revenue record of the attribution SDK,
// for every platform.
#pragma once
#include "ads/core/AdRevenueData.hpp"
#include "engine/core/Component.hpp"

namespace Quenzibo::Monetization {

class OnPaidAdSingularEventSender : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnPaid(const AdRevenueData& data);
};

}  // namespace Quenzibo::Monetization
