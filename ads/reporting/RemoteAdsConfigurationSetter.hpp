// Reads the ad-pacing numbers from the remote-configuration value "AdSettings" into the ads service;
// a missing or unreadable value leaves every default (no ad-free phase, gap 30 s, memory limit 2 GB).
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo::Monetization {

class RemoteAdsConfigurationSetter : public engine::Component {
  public:
    static constexpr const char* REMOTE_CONFIG_JSON_NAME = "AdSettings";

    // Bound to a scene event that runs after remote configuration has passed; the phase times count
    // from the start only when it runs before the ads service starts.
    void SetAdsConfigurationFromRemote();
};

}  // namespace Quenzibo::Monetization
