// Stand-in of the mobile-ads SDK's entry point: the request configuration (child-directed tag,
// maximum content rating, under-age tag), initialisation with a completion after the profile's delay,
// the version text and the main-thread executor. Loads are filled or not by the profile's failure
// count and fill rate; every request, load, show and paid value is one line of ads.jsonl.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.hpp"
#include "sdk/AdRequest.hpp"
#include "sdk/MobileAdsProfile.hpp"

namespace sdk {

struct RequestConfiguration {
    enum class Tag { Unspecified, True, False };
    enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
    Tag tagForChildDirectedTreatment = Tag::Unspecified;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    Tag tagForUnderAgeOfConsent = Tag::Unspecified;
};

// What the SDK reports once it has started: whether each mediated network is ready.
struct InitializationStatus {
    std::map<std::string, bool> adapterReady;
};

class MobileAds {
  public:
    static constexpr const char* kEventsFile = "ads.jsonl";
    static constexpr const char* kVersion = "23.6.0-standin";

    // Forgets every earlier start, configuration and count and takes the device's behaviour from
    // `profile` (the platform calls this when it starts).
    static void Start(const MobileAdsProfile& profile);
    static const MobileAdsProfile& profile();

    static void SetiOSAppPauseOnBackground(bool pause);
    static bool iOSAppPauseOnBackground();
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static const RequestConfiguration& requestConfiguration();

    // `done` comes from the SDK's own thread (in the stand-in: a later frame) after the profile's delay.
    static void Initialize(std::function<void(const InitializationStatus&)> done);
    static bool isInitialized();
    static std::string Version() { return kVersion; }

    // Runs `action` on the main thread in the next frame.
    static void ExecuteInUpdate(std::function<void()> action);

    // For the stand-in's ads and consent platform: whether the next load fills (the network, the
    // failure count, then the fill rate), the fate of the next show, consent update and form load, a
    // new response id, and one record of ads.jsonl.
    static std::optional<AdError> NextLoadError(const std::string& unitId);
    static bool NextShowFails();
    static bool NextConsentUpdateFails();
    static bool NextFormLoadFails();
    static std::string NextResponseId();
    static void Record(const std::string& event, nlohmann::ordered_json fields);
};

}  // namespace sdk
