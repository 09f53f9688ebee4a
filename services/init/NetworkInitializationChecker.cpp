/*
 * Listens to the pass and fail events of a list of services and, on each one, looks at the status
 * of the whole list again, so no tally is kept. A real-time coroutine started alongside settles
 * the case where nothing passes. Each answer goes through Finish, which drops the subscriptions
 * and the timer before the event is raised.
 */
#include "services/init/NetworkInitializationChecker.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace Quenzibo {

void NetworkInitializationChecker::Awake() {
    engine::Log::Info("[NetworkInitializationChecker] Created");
    Singleton::Awake();
    for (auto& system : networkSystems) {
        if (!system) continue;
        system->OnInitializationPass.Add(this, &NetworkInitializationChecker::PassCheck);
        system->OnInitializationFail.Add(this, &NetworkInitializationChecker::FailCheck);
    }
    subscribed_ = true;
    timeOut_ = StartCoroutine(TimeOut());
}

void NetworkInitializationChecker::OnDestroy() {
    Finish();
}

bool NetworkInitializationChecker::All(InitializationStatus status) const {
    // An empty handle matches no status, so one in the list keeps both PassCheck and FailCheck
    // from answering.
    return std::all_of(networkSystems.begin(), networkSystems.end(),
                       [status](auto& s) { return s && s->initializationStatus() == status; });
}

void NetworkInitializationChecker::PassCheck() {
    if (!All(InitializationStatus::PASS)) return;
    engine::Log::Info("[NetworkInitializationChecker] All systems pass initialization!");
    Finish();
    OnSystemsInitialized.Invoke();
}

void NetworkInitializationChecker::FailCheck() {
    if (!All(InitializationStatus::FAIL)) return;
    engine::Log::Info("[NetworkInitializationChecker] All systems failed to initialze!");
    Finish();
    OnSystemsFailed.Invoke();
}

engine::Routine NetworkInitializationChecker::TimeOut() {
    co_await engine::WaitForSecondsRealtime(timeoutSecondsToFail);
    // Cleared first so that Finish does not stop the very coroutine it is called from.
    timeOut_ = {};
    bool anyPassed = std::any_of(networkSystems.begin(), networkSystems.end(), [](auto& s) {
        return s && s->initializationStatus() == InitializationStatus::PASS;
    });
    // One pass is enough to stay silent; the subscriptions remain, so the other services can still
    // complete the set later.
    if (anyPassed) co_return;
    engine::Log::Info("[NetworkInitializationChecker] All systems failed to initialze at timeout!");
    Finish();
    OnSystemsFailed.Invoke();
}

void NetworkInitializationChecker::Finish() {
    if (subscribed_) {
        for (auto& system : networkSystems) {
            if (!system) continue;
            system->OnInitializationPass.Remove(this, &NetworkInitializationChecker::PassCheck);
            system->OnInitializationFail.Remove(this, &NetworkInitializationChecker::FailCheck);
        }
        subscribed_ = false;
    }
    if (timeOut_) StopCoroutine(timeOut_);
    timeOut_ = {};
}

}  // namespace Quenzibo
