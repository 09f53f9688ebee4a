// The app-wide analytics sink and the only reader of remote configuration. It starts the analytics
// SDK, holds events back until the SDK's dependency check has answered, applies the consent settings,
// fetches and activates the remote values, and then passes: its PASS is the signal that remote values
// may be read with GetValue.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/Analytics.hpp"
#include "services/init/SingletonInitializableSystem.hpp"

namespace Quenzibo {

// What the user's consent choice allows the analytics SDK to store and use. The consent service hands
// its outcome to FirebaseManager::SetConsent; until then these defaults hold. While child-directed
// treatment is on, ad storage, ad user data and ad personalisation are denied whatever the choice.
struct AnalyticsConsent {
    bool analyticsStorage = true;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
    bool childDirected = true;
};

class FirebaseManager : public SingletonInitializableSystem<FirebaseManager> {
  public:
    struct FirebaseEvent {
        std::string eventName;
        std::optional<std::vector<sdk::AnalyticsParameter>> parameters;  // none: an event without any
    };

    // Queued while a dependency check runs (and before the first one has answered), logged otherwise.
    void LogEvent(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& parameters);
    void LogEvent(const std::string& eventName);
    [[deprecated("use LogEvent(eventName, parameters)")]] void LogEvent(const std::string& eventName,
                                                                        const std::string& parameterName,
                                                                        const std::string& parameterValue);

    // The remote value's text; only after PASS does it reflect the fetched and activated values.
    // Each reader keeps its own default for an empty value.
    std::string GetValue(const std::string& key) const;

    // The consent service's hook: the settings follow `consent` from now on (at once when the SDK is
    // usable, and after every later dependency check).
    void SetConsent(const AnalyticsConsent& consent);

  protected:
    void Initialize() override;

  private:
    void DependenciesChecked(sdk::DependencyStatus status);
    void Fetched();
    void ApplyConsent();

    std::vector<FirebaseEvent> eventList;
    bool _checkingDependencies = true;
    bool dependenciesAvailable_ = false;
    AnalyticsConsent consent_;
};

}  // namespace Quenzibo
