// Reports a lost internet connection to the analytics service only (never to attribution). Its entry
// is bound in the scene to a connectivity-lost event, such as NetworkManager's OnNetworkDisconnected.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class NetworkDisconnectionEventSender : public engine::Component {
  public:
    void OnConnectionLost();
};

}  // namespace Quenzibo
