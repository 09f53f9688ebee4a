/*
 * Waits for the remote-configuration service, then turns its JSON value into numbers for the
 * banner policy. Start either reads at once or subscribes Read to the service's pass event, and
 * Read and OnDestroy both end that subscription.
 */
#include "ads/collapsible/RemoteCollapsableBannerConfigurationSetter.hpp"

#include "ads/collapsible/CollapsibleBannerManager.hpp"
#include "engine/core/Check.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::Monetization {

void RemoteCollapsableBannerConfigurationSetter::Start() {
    auto* firebase = FirebaseManager::Instance();
    TW_CHECK(firebase, "[RemoteCollapsableBannerConfigurationSetter.Start] No remote configuration service");
    // A service that has already passed is read directly instead of waiting for its event.
    if (firebase->IsInitialized()) return Read();
    // Removing first keeps a single subscription if Start runs again.
    firebase->OnInitializationPass.Remove(this, &RemoteCollapsableBannerConfigurationSetter::Read);
    firebase->OnInitializationPass.Add(this, &RemoteCollapsableBannerConfigurationSetter::Read);
}

void RemoteCollapsableBannerConfigurationSetter::OnDestroy() {
    // The event must not keep a call to a destroyed component.
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &RemoteCollapsableBannerConfigurationSetter::Read);
}

void RemoteCollapsableBannerConfigurationSetter::Read() {
    auto* firebase = FirebaseManager::Instance();
    if (!firebase) return;
    // One reading is enough, so a later pass of the service does not set the numbers again.
    firebase->OnInitializationPass.Remove(this, &RemoteCollapsableBannerConfigurationSetter::Read);
    auto config = CollapsibleBannerConfiguration::FromJson(firebase->GetValue(REMOTE_CONFIG_JSON_NAME));
    if (!config) {
        engine::Log::Warning(
            std::string("CollapsibleBannerManager: Error retrieving json from RemoteConfig with key '") +
            REMOTE_CONFIG_JSON_NAME + "'");
        config = CollapsibleBannerConfiguration{};
    }
    // Runs after parsing, so the policy gets no negative number from the remote value.
    config->RemoveNegatives();
    auto* policy = CollapsibleBannerManager::Instance();
    TW_CHECK(policy, "[RemoteCollapsableBannerConfigurationSetter.Read] No collapsible-banner service");
    policy->SetCollapsibleBannerCofiguration(*config);
}

}  // namespace Quenzibo::Monetization
