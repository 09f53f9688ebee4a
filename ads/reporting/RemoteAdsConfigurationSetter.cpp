/*
 * Fetches one JSON value, parses it, clears negative numbers, logs the result and hands it to the
 * ads service. A missing analytics service and an unreadable value take the same path: one error
 * line, then the default configuration.
 */
#include "ads/reporting/RemoteAdsConfigurationSetter.hpp"

#include <cstdio>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::Monetization {
namespace {
std::string Pair(const char* what, int high, int low) {
    return std::string(what) + " time. high-end: " + std::to_string(high) +
           ". low-end: " + std::to_string(low);
}
}  // namespace

void RemoteAdsConfigurationSetter::SetAdsConfigurationFromRemote() {
    engine::Log::Info("Retrieving AdsInfo");
    auto* firebase = FirebaseManager::Instance();
    auto parsed =
        firebase ? AdsConfiguration::FromJson(firebase->GetValue(REMOTE_CONFIG_JSON_NAME)) : std::nullopt;
    if (!parsed)
        engine::Log::Error(std::string("ERROR retrieving json from RemoteConfig with key '") +
                           REMOTE_CONFIG_JSON_NAME + "'");
    AdsConfiguration config = parsed.value_or(AdsConfiguration{});
    // Done before the logging, so the log shows the numbers the service receives. A negative gap
    // between full-screen ads is left as it is.
    config.RemoveNegatives();
    char gap[32];
    // The %g format drops trailing zeros, giving "30" and "45.5" where std::to_string would give
    // "30.000000".
    std::snprintf(gap, sizeof gap, "%g", static_cast<double>(config.TimeBetweenFullScreenAds));
    engine::Log::Info(std::string("Time between fullscreen ads: ") + gap);
    engine::Log::Info(std::string(config.IsLowMemoryDevice() ? "Low" : "High") +
                      "-end device (Limit: " + std::to_string(config.RAM_Limit_GB) + "GB)");
    engine::Log::Info(Pair("NoAds", config.TimeNoAds, config.LowEndTimeNoAds));
    engine::Log::Info(Pair("HighCPM", config.TimeHighCPM, config.LowEndTimeHighCPM));
    engine::Log::Info(Pair("MediumCPM", config.TimeMediumCPM, config.LowEndTimeMediumCPM));
    auto* ads = AdsManager::Instance();
    TW_CHECK(ads, "[RemoteAdsConfigurationSetter.SetAdsConfigurationFromRemote] No ads service");
    ads->SetAdsConfiguration(config);
}

}  // namespace Quenzibo::Monetization
