/*
 * Runs one coroutine from Start that polls two singleton services, raises one of the two events
 * and ends; a service with no instance counts as not passed.
 */
#include "services/init/MonetizationSystemAwaiter.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Time.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::Monetization {
namespace {
bool BothPassed() {
    auto* ads = AdsManager::Instance();
    auto* firebase = FirebaseManager::Instance();
    return ads && ads->IsInitialized() && firebase && firebase->IsInitialized();
}
}  // namespace

void MonetizationSystemAwaiter::Start() {
    StartCoroutine(Await());
}

engine::Routine MonetizationSystemAwaiter::Await() {
    const float began = engine::Time::realtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(_minWaitSeconds);
    while (!BothPassed()) {
        co_await engine::WaitForSecondsRealtime(1);
        // Elapsed time includes the least wait and is tested before the services are asked again,
        // so a pass that comes during the wait that crosses the limit still ends in the time-out.
        if (engine::Time::realtimeSinceStartup() - began > _maxWaitSeconds) {
            OnTimeOut.Invoke();
            co_return;
        }
    }
    OnAllSystemsInitialized.Invoke();
}

}  // namespace Quenzibo::Monetization
