// The mediation adapter over the SDK stand-in: the child-directed metadata, the formats it serves,
// the frozen game while its ads (and the app's own trips to the background) are up, however they nest
// or fail, the smart banner's height and the paid impressions.
#include "ads/levelplay/LevelPlayAdsNetwork.hpp"

#include <gtest/gtest.h>

#include "ads/consent/ConsentManager.hpp"
#include "ads/core/AdsManager.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/AdOverlay.hpp"
#include "sdk/LevelPlay.hpp"
#include "sdk/MobileAds.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace Quenzibo;

namespace {
// Puts the ads service and the adapter on one object with the consent service beside it, then
// starts the service and waits until it is ready, so a test begins with loads under way. The paid
// listener captures this scene's address, so the scene has to stay where it was constructed.
struct LevelPlayScene {
    AdsManager* ads = nullptr;
    LevelPlayAdsNetwork* adapter = nullptr;
    std::vector<AdRevenueData> paid;

    // The levelPlay text is a JSON object whose fields replace the quick defaults one by one. With
    // "{}" the SDK starts after 0.5 s, a load takes 1 s and an ad lasts 5 s, which is what the
    // waits in the tests are sized for.
    LevelPlayScene(engine::test::Harness& h, const std::string& levelPlay = "{}", bool childDirected = true) {
        auto section = engine::Json::parse(R"({"initSeconds": 0.5, "loadSeconds": 1, "adSeconds": 5,
            "closeButtonSeconds": 2, "rewardSeconds": 4})");
        section.update(engine::Json::parse(levelPlay));  // keeps a null value, as a profile can give one
        sdk::Platform::Start(sdk::test::TestProfile(R"({"levelPlay": )" + section.dump() + "}"));
        h.BuildScene([&] {
            auto* consent = engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
            consent->m_tagForChildDirectedTreatment = childDirected;
            consent->_initializeOnStart = false;
            auto* go = engine::GameObject::Create("AdsManager");
            adapter = go->AddComponent<LevelPlayAdsNetwork>();
            adapter->m_appKey_android = "app-key";
            adapter->m_bannerSize = sdk::LevelPlayBannerSize::Standard;
            ads = go->AddComponent<AdsManager>();
            // The slots of the rewarded interstitial and the app-open ad are left as the service
            // creates them.
            for (AdFormat f : {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED})
                ads->m_worldWideAdsNetworks[static_cast<std::size_t>(f)] = adapter;
        });
        h.Step();
        // Added before the service starts, so the list holds the impressions from the very first
        // one.
        ads->OnPaidEvent.Add([this](const AdRevenueData& data) { paid.push_back(data); });
        ads->StartInitialization();
        EXPECT_TRUE(h.StepUntil([&] { return ads->IsInitialized(); }, 5));
    }
};

// Frozen and Running are not opposites: each needs both the clock and the sound. With the time
// scale back at 1 but the audio still paused both return false, so a half-restored game fails
// either check.
bool Frozen() {
    return engine::Time::timeScale() == 0 && engine::Mixer::Main().AllPaused();
}
bool Running() {
    return engine::Time::timeScale() == 1 && !engine::Mixer::Main().AllPaused();
}
}  // namespace

// Each round builds a fresh harness and scene, because the flag is set while the scene is built,
// before the SDK starts. The metadata carries it as the text "true" or "false", not as a boolean.
TEST(LevelPlayAdsNetwork, StartsWithTheChildDirectedMetadataAndTheKeyItWasGiven) {
    for (bool childDirected : {true, false}) {
        engine::test::Harness h;
        LevelPlayScene scene(h, "{}", childDirected);
        EXPECT_EQ(sdk::LevelPlay::metaData().at("is_child_directed"), childDirected ? "true" : "false");
        EXPECT_TRUE(scene.adapter->IsSDKInitialized());
        EXPECT_EQ(scene.adapter->appKey(), "app-key");
    }
}

// The scene is built by hand here, since LevelPlayScene expects the service to be ready within 5 s
// and would itself fail the test.
TEST(LevelPlayAdsNetwork, AnSdkThatNeverReportsItsStartLeavesTheAdsPending) {
    engine::test::Harness h;
    sdk::Platform::Start(sdk::test::TestProfile(R"({"levelPlay": {"initializes": false}})"));
    AdsManager* ads = nullptr;
    h.BuildScene([&] {
        auto* go = engine::GameObject::Create("AdsManager");
        auto* adapter = go->AddComponent<LevelPlayAdsNetwork>();
        adapter->m_appKey_android = "app-key";
        ads = go->AddComponent<AdsManager>();
    });
    h.Step();
    ads->StartInitialization();
    h.StepSeconds(10);
    EXPECT_FALSE(ads->IsInitialized());
}

// The ad opening and the app's pause both ask for a freeze, so the two overlap. The game may run
// again only when the last of them has ended; a plain on/off switch would be released by the first
// resume.
TEST(LevelPlayAdsNetwork, AnInterstitialFreezesTheGameUntilItClosesThoughTheAppPausesAndResumesMeanwhile) {
    engine::test::Harness h;
    LevelPlayScene scene(h);
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->interstitial().loaded(); }, 5));
    ASSERT_TRUE(scene.ads->interstitial().Show());
    h.Step(3);  // the card takes the foreground (the app's pause) and the SDK reports the ad open
    ASSERT_TRUE(sdk::AdOverlay::Shown());
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(sdk::LevelPlay::applicationPaused());
    // This adds a complete pause and resume inside the ad's own freeze. The resume must end only
    // the pause it belongs to, so time and sound stay stopped.
    engine::Engine::SetPaused(true);  // the person also switches away and back while the ad is up
    engine::Engine::SetPaused(false);
    EXPECT_TRUE(Frozen()) << "the ad is still open";
    // The ad lasts 5 s, so 10 s is ample. The further steps let the notices that follow the
    // overlay's end arrive before the state is read.
    ASSERT_TRUE(h.StepUntil([] { return !sdk::AdOverlay::Shown(); }, 10));
    h.Step(3);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(sdk::LevelPlay::applicationPaused());
    EXPECT_FALSE(scene.ads->interstitial().showing());
}

// With showFailures at 1 the first show fails, but only after it was accepted: Show still returns
// true and the failure comes later as an event. The freeze has to be undone on that path too, as
// no normal close ends it.
TEST(LevelPlayAdsNetwork, AShowThatFailsAfterTheAdOpenedLetsTheGameRunAgain) {
    engine::test::Harness h;
    LevelPlayScene scene(h, R"({"showFailures": 1})");
    int failed = 0;
    scene.ads->interstitial().OnShowFailed.Add([&] { ++failed; });
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->interstitial().loaded(); }, 5));
    ASSERT_TRUE(scene.ads->interstitial().Show());
    h.Step(3);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(scene.ads->interstitial().showing());
    // The next ad is asked for and shows normally.
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->interstitial().loaded(); }, 5));
}

// Pausing has to remember the scale it found instead of assuming 1. From 0.5 a pause gives 0 and
// the resume gives 0.5 again; a resume with no pause before it, first or repeated, must not write
// a scale at all.
TEST(LevelPlayAdsNetwork, AResumeWithoutAPauseChangesNothing) {
    engine::test::Harness h;
    LevelPlayScene scene(h);
    engine::Time::setTimeScale(0.5f);
    scene.adapter->OnApplicationPause(false);  // as the launch notice is
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    scene.adapter->OnApplicationPause(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    scene.adapter->OnApplicationPause(false);
    scene.adapter->OnApplicationPause(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    // The scale is static state that outlives the scene's objects, so it is put back before the
    // test ends.
    engine::Time::setTimeScale(1);
}

// Two shows each pass a callback, and the first show fails. If the service kept the first
// callback, the second show would raise the count to 2 instead of 1.
TEST(LevelPlayAdsNetwork, ARewardedVideoGrantsItsPlacementsRewardOnceAndAFailedShowAsksForANewAd) {
    engine::test::Harness h;
    LevelPlayScene scene(h, R"({"reward": {"name": "stars", "amount": 3}, "showFailures": 1})");
    std::vector<std::pair<std::string, double>> rewards;
    scene.ads->OnRewardAmountEarned.Add([&](const std::string& name, double amount) {
        rewards.push_back({name, amount});
    });
    int granted = 0;
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->rewarded().loaded(); }, 5));
    scene.ads->ShowRewarded([&] { ++granted; });
    h.Step(3);
    // A failed show is reported as a failed load: the show is over and a new ad is asked for.
    EXPECT_FALSE(scene.ads->rewarded().showing());
    EXPECT_TRUE(Running());
    // Nothing here asks for the load; the failed show has to trigger it by itself.
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->rewarded().loaded(); }, 10));
    scene.ads->ShowRewarded([&] { ++granted; });
    // The reward is due at 4 s of a 5 s ad, so it has been granted by the time the overlay is
    // gone.
    ASSERT_TRUE(h.StepUntil([] { return !sdk::AdOverlay::Shown(); }, 10));
    h.Step(3);
    EXPECT_EQ(granted, 1) << "the failed show's callback never fires";
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], (std::pair<std::string, double>{"stars", 3}));
    EXPECT_TRUE(Running());
}

TEST(LevelPlayAdsNetwork, ImpressionsArePaidEventsOfIronSourceInUsdAndZeroWithoutRevenue) {
    // The null survives because the scene merges with update, which keeps it; merge_patch would
    // remove the key and the case would test a missing field instead.
    for (const char* revenue : {"0.25", "null"}) {
        SCOPED_TRACE(revenue);
        engine::test::Harness h;
        LevelPlayScene scene(h, std::string(R"({"impression": {"revenue": )") + revenue + "}}");
        ASSERT_TRUE(h.StepUntil([&] { return scene.ads->interstitial().loaded(); }, 5));
        scene.ads->interstitial().Show();
        h.Step(3);
        // Three steps into a 5 s ad there is already exactly one impression, so it is reported at
        // the opening and not at the close.
        ASSERT_EQ(scene.paid.size(), 1u);
        EXPECT_EQ(scene.paid[0].platform, "IronSource");
        EXPECT_EQ(scene.paid[0].currency, "USD");
        EXPECT_DOUBLE_EQ(scene.paid[0].revenue, std::string(revenue) == "null" ? 0 : 0.25);
        EXPECT_EQ(scene.paid[0].type, "interstitial");
        // The ad is played to its end so that the next round does not begin with an overlay still
        // up.
        ASSERT_TRUE(h.StepUntil([] { return !sdk::AdOverlay::Shown(); }, 10));
        h.Step(3);
    }
}

// The smart height compares the screen's height in dp with 720: above it the banner is 90, at or
// below it 50. For 480 dpi the density is 3, so 2400 px is 800 dp and gives 90, while 2000 px is
// about 667 dp and gives 50. The rows at 160 dpi pin the limit itself: 720 gives 50 and 721 gives
// 90.
TEST(LevelPlayAdsNetwork, BannerHeightsFollowTheSizeAndTheSmartSizeTheScreen) {
    struct Case {
        float dpi;
        int height;
        int dp;
    };
    // The density rounds half to even: 400 dpi is 2.5 → 2, 560 dpi is 3.5 → 4.
    for (const auto& c : {Case{480, 2400, 90}, Case{480, 2000, 50}, Case{400, 1500, 90}, Case{560, 2800, 50},
                          Case{560, 2900, 90}, Case{160, 720, 50}, Case{160, 721, 90}}) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.height) + " px");
        EXPECT_EQ(LevelPlayAdsNetwork::SmartBannerDP(c.dpi, c.height), c.dp);
    }
    engine::test::Harness h;
    LevelPlayScene scene(h);
    using S = sdk::LevelPlayBannerSize;
    // Fixed sizes ignore the screen, and GetDP reads the size at each call, so changing it on a
    // running adapter takes effect at once.
    for (auto [size, dp] : {std::pair{S::Standard, 50}, {S::Large, 90}, {S::Rectangle, 250}}) {
        scene.adapter->m_bannerSize = size;
        EXPECT_EQ(scene.adapter->GetDP(), dp);
    }
}

// One ShowBanner call is enough: the banner is visible once it has loaded, with no second request.
// Destroying it takes effect within the call, which is why no step runs before the last two
// checks.
TEST(LevelPlayAdsNetwork, ABannerLoadsShowsAndIsForgottenWhenDestroyed) {
    engine::test::Harness h;
    LevelPlayScene scene(h);
    scene.ads->ShowBanner(false);
    ASSERT_TRUE(h.StepUntil([&] { return scene.adapter->IsBannerAdLoaded(); }, 10));
    EXPECT_TRUE(sdk::LevelPlay::bannerVisible());
    scene.ads->DestroyBanner();
    EXPECT_FALSE(scene.adapter->IsBannerAdLoaded());
    EXPECT_FALSE(sdk::LevelPlay::bannerVisible());
}
