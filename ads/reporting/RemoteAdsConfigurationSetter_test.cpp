/*
 * Runs the setter against remote values that are absent, malformed, partial, negative or complete,
 * and checks the log and the configuration the ads service ends up with. SettingsRun does all the
 * work in its constructor: it builds the scene, waits for the analytics service and calls the
 * setter once.
 */
#include "ads/reporting/RemoteAdsConfigurationSetter.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "services/analytics/FirebaseManager.hpp"

using namespace Quenzibo;
using Quenzibo::Monetization::RemoteAdsConfigurationSetter;

namespace {
// The setter run once remote configuration has passed with `value` as "AdSettings" (absent when empty).
struct SettingsRun {
    engine::test::Harness h;
    std::optional<test::AdsScene> scene;

    // The value is pasted into the profile as raw JSON, so a string has to bring its own quotes.
    // The default of 4096 MB lies above the default 2 GB limit and makes a high-end device.
    explicit SettingsRun(const std::string& value, int memoryMegabytes = 4096) {
        std::string remote = value.empty() ? "" : R"(, "remoteConfig": {"AdSettings": )" + value + "}";
        scene.emplace(
            h, nullptr,
            R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0}, "device": {"memoryMegabytes": )" +
                std::to_string(memoryMegabytes) + "}" + remote + "}");
        auto* firebase = engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
        // The setter reads the value once and does not wait, so it may run only after the remote
        // configuration is in.
        EXPECT_TRUE(h.StepUntil([&] { return firebase->IsInitialized(); }, 5));
        scene->ads->gameObject()
            ->AddComponent<RemoteAdsConfigurationSetter>()
            ->SetAdsConfigurationFromRemote();
    }
    const AdsConfiguration& config() const { return scene->ads->AdsConfig(); }
};
}  // namespace

TEST(RemoteAdsConfigurationSetter, AbsentOrUnreadableSettingsKeepEveryDefault) {
    // The second case is a valid JSON string whose content does not parse; the last two parse, but
    // are not objects. All of them must end like an absent value.
    for (std::string value : {"", R"("{broken")", "[1, 2]", "42"}) {
        SCOPED_TRACE(value);
        SettingsRun run(value);
        EXPECT_TRUE(run.h.log.Contains("Retrieving AdsInfo"));
        EXPECT_TRUE(run.h.log.Contains("ERROR retrieving json from RemoteConfig with key 'AdSettings'"));
        EXPECT_EQ(run.config().TimeNoAds, 0);
        EXPECT_EQ(run.config().RAM_Limit_GB, 2);
        EXPECT_FLOAT_EQ(run.config().TimeBetweenFullScreenAds, 30);
        EXPECT_TRUE(run.h.log.Contains("Time between fullscreen ads: 30"));
    }
}

TEST(RemoteAdsConfigurationSetter, APartialObjectKeepsTheDefaultsOfTheFieldsItLacks) {
    SettingsRun run(
        R"({"TimeNoAds": 120, "LowEndTimeMediumCPM": 60, "TimeBetweenFullScreenAds": 45.5, "NativeAdOrder": 3,
                "TimeHighCPM": "soon"})");
    // Lacking fields, or one of the wrong type, are no error: each falls back on its own and the
    // rest of the object still counts.
    EXPECT_FALSE(run.h.log.Contains("ERROR retrieving json"));
    EXPECT_EQ(run.config().TimeNoAds, 120);
    EXPECT_EQ(run.config().TimeHighCPM, 0);  // not a number: the default
    EXPECT_EQ(run.config().LowEndTimeMediumCPM, 60);
    EXPECT_FLOAT_EQ(run.config().TimeBetweenFullScreenAds, 45.5f);
    EXPECT_EQ(run.config().RAM_Limit_GB, 2);
    EXPECT_TRUE(run.h.log.Contains("Time between fullscreen ads: 45.5"));
    EXPECT_TRUE(run.h.log.Contains("High-end device (Limit: 2GB)"));
    EXPECT_TRUE(run.h.log.Contains("NoAds time. high-end: 120. low-end: 0"));
    EXPECT_TRUE(run.h.log.Contains("MediumCPM time. high-end: 0. low-end: 60"));
}

TEST(RemoteAdsConfigurationSetter, NegativeTimesAndLimitBecomeZeroWhileTheGapIsKept) {
    SettingsRun run(
        R"({"TimeHighCPM": -5, "LowEndTimeNoAds": -1, "RAM_Limit_GB": -3, "TimeBetweenFullScreenAds": -1})");
    EXPECT_EQ(run.config().TimeHighCPM, 0);
    EXPECT_EQ(run.config().LowEndTimeNoAds, 0);
    EXPECT_EQ(run.config().RAM_Limit_GB, 0);
    EXPECT_FLOAT_EQ(run.config().TimeBetweenFullScreenAds, -1);
    // Brings the service to the point of showing by hand: started, SDK ready, an interstitial
    // loaded. Only the pacing is then left to decide.
    run.scene->ads->StartInitialization();
    run.scene->network->OnSDKInitializedEvent();
    run.scene->Loaded(run.scene->ads->interstitial());
    EXPECT_TRUE(run.scene->ads->WillInterstitialBeShown());  // a gap of -1 s: any time passes it
}

// 2048 MB is below the 3 GB limit, so the device counts as low-end; under the default limit of 2
// GB it would not be below. GetPhaseTime takes the device class as an argument, so both columns
// can be read here: 60 for low-end and 600 for high-end.
TEST(RemoteAdsConfigurationSetter, TheMemoryLimitDecidesWhichPhaseTimesCount) {
    SettingsRun run(R"({"RAM_Limit_GB": 3, "TimeNoAds": 600, "LowEndTimeNoAds": 60})", 2048);
    EXPECT_TRUE(run.h.log.Contains("Low-end device (Limit: 3GB)"));
    EXPECT_TRUE(run.config().IsLowMemoryDevice());
    EXPECT_EQ(run.config().GetPhaseTime(AdPhase::NO_ADS, true), 60);
    EXPECT_EQ(run.config().GetPhaseTime(AdPhase::NO_ADS, false), 600);
}
