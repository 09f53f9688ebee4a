// Deprecated: watches the device's internet reachability and raises OnNetworkConnected or
// OnNetworkDisconnected when it changes (read at start, then every checkSecondsFrequency seconds of
// game time when that is positive). Kept for scenes that still bind its events.
#pragma once
#include "engine/core/Application.hpp"
#include "engine/core/Event.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class NetworkManager : public Singleton<NetworkManager> {
  public:
    static constexpr int kExecutionOrder = -500;

    float checkSecondsFrequency = 0;  // game seconds between checks; 0 reads once

    engine::Event<> OnNetworkConnected;
    engine::Event<> OnNetworkDisconnected;

    bool IsNetworkReachable() const {
        return _lastNetworkReachability != engine::NetworkReachability::NotReachable;
    }
    engine::NetworkReachability lastNetworkReachability() const { return _lastNetworkReachability; }

    void Start() override;

  private:
    void CheckNetworkReachability();
    engine::Routine Watch();

    engine::NetworkReachability _lastNetworkReachability = engine::NetworkReachability::NotReachable;
};

}  // namespace Quenzibo
