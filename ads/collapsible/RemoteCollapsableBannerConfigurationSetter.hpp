// Reads the collapsible-banner policy's numbers from the remote-configuration value
// "CollapsibleSettings" once remote configuration has passed, and hands them to the policy; a missing
// or unreadable value leaves the defaults.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo::Monetization {

class RemoteCollapsableBannerConfigurationSetter : public engine::Component {
  public:
    static constexpr const char* REMOTE_CONFIG_JSON_NAME = "CollapsibleSettings";

    void Start() override;
    void OnDestroy() override;

  private:
    void Read();
};

}  // namespace Quenzibo::Monetization
