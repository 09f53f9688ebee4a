/*
 * Keeps the last reachability reading and compares each new one with it, raising an event on a
 * difference. Start takes the first reading and raises only the connected event; being offline at
 * that point raises nothing.
 */
#include "services/init/NetworkManager.hpp"

#include "engine/core/Log.hpp"

namespace Quenzibo {
namespace {
const char* Name(engine::NetworkReachability r) {
    switch (r) {
        case engine::NetworkReachability::NotReachable:
            return "NotReachable";
        case engine::NetworkReachability::ViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}
}  // namespace

void NetworkManager::Start() {
    _lastNetworkReachability = engine::Application::internetReachability();
    if (IsNetworkReachable()) {
        engine::Log::Info("[NetworkManager.Start] Network is reachable.");
        OnNetworkConnected.Invoke();
    }
    if (checkSecondsFrequency > 0) StartCoroutine(Watch());
}

engine::Routine NetworkManager::Watch() {
    for (;;) {
        CheckNetworkReachability();
        co_await engine::WaitForSeconds(checkSecondsFrequency);
    }
}

void NetworkManager::CheckNetworkReachability() {
    auto now = engine::Application::internetReachability();
    if (now == _lastNetworkReachability) return;
    // Stored before the events, because IsNetworkReachable reads this field, both here and for
    // listeners that ask. Any change of kind counts, so going from carrier to local network raises
    // connected a second time.
    _lastNetworkReachability = now;
    if (IsNetworkReachable())
        OnNetworkConnected.Invoke();
    else
        OnNetworkDisconnected.Invoke();
    engine::Log::Info(std::string("[NetworkManager.CheckNetworkReachability] Changed to: ") + Name(now));
}

}  // namespace Quenzibo
