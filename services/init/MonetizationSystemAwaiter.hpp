// A start-up gate for what needs the ads and remote configuration together: after a least wait it
// checks every real second whether the ads service and the analytics service have both passed, and
// raises OnAllSystemsInitialized when they have, or OnTimeOut once the longest wait has gone by.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Quenzibo::Monetization {

class MonetizationSystemAwaiter : public engine::Component {
  public:
    // Scene-set, in real seconds.
    float _minWaitSeconds = 0;
    float _maxWaitSeconds = 5;

    engine::Event<> OnAllSystemsInitialized;
    engine::Event<> OnTimeOut;

    void Start() override;

  private:
    engine::Routine Await();
};

}  // namespace Quenzibo::Monetization
