/*
 * Runs the adapter inside a scene with an ads service and a consent service and checks what
 * reaches the SDK and what comes back. A test first shapes the scene, then usually calls StartAds
 * and steps the harness until an ad is requested or loaded. Results are read from the recorded SDK
 * events, the log, or the state and events of the formats. Settings that steer the first requests
 * must be in place before StartAds, since loads follow the initialization without further calls.
 */
#include "ads/admob/AdmobAdsNetwork.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/testing/AdmobScene.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Prefs.hpp"
#include "sdk/AdOverlay.hpp"
#include "sdk/BannerView.hpp"
#include "sdk/MobileAds.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdmobScene;
using Extras = std::map<std::string, std::string>;

namespace {
// The last record of `event` in ads.jsonl (of `format` when one is named); null when there is none.
engine::Json LastRecord(const std::string& event, const std::string& format = "") {
    auto records = sdk::test::Recorded(sdk::MobileAds::kEventsFile);
    // Searched from the end, because a format that loads again leaves several requests on file.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if ((*it)["event"] == event && (format.empty() || (*it)["format"] == format)) return *it;
    return engine::Json();
}

// Steps until ads.jsonl holds a request of `format`, and answers it.
engine::Json AwaitRequest(engine::test::Harness& h, const std::string& format) {
    // A request already on file counts. If the limit runs out, the result is a null Json and the
    // caller's comparison of its fields fails.
    h.StepUntil([&] { return !LastRecord("request", format).is_null(); }, 30);
    return LastRecord("request", format);
}

// Starts the ads service and steps until its SDK is ready.
void StartAds(engine::test::Harness& h, AdmobScene& scene) {
    scene.ads->StartInitialization();
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and its own checks fail as well.
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->IsInitialized(); }, 5));
}
}  // namespace

// Needs no started SDK, because BuildRequest reads only the consent flags and the banner position.
// TopLeft and Center show that a collapsible request at another position carries no collapsible
// extra.
TEST(AdmobAdsNetwork, RequestsCarryNpaForChildDirectedAdsAndTheCollapsibleExtraForTopOrBottomBanners) {
    struct Case {
        bool childDirected;
        bool collapsible;
        sdk::AdPosition position;
        Extras extras;
    };
    using P = sdk::AdPosition;
    for (const auto& c : {Case{true, false, P::Bottom, {{"npa", "1"}}}, Case{false, false, P::Bottom, {}},
                          Case{true, true, P::Bottom, {{"npa", "1"}, {"collapsible", "bottom"}}},
                          Case{false, true, P::Top, {{"collapsible", "top"}}},
                          Case{false, true, P::TopLeft, {}}, Case{true, true, P::Center, {{"npa", "1"}}}}) {
        SCOPED_TRACE(sdk::AdPositionName(c.position));
        engine::test::Harness h;
        AdmobScene scene(h, {.childDirected = c.childDirected});
        scene.admob->m_bannerPosition = c.position;
        // Compares the whole map, so an unexpected additional extra fails too.
        EXPECT_EQ(scene.admob->BuildRequest(c.collapsible).extras, c.extras);
    }
}

TEST(AdmobAdsNetwork, ACollapsibleBannerIsRequestedSoAndEveryFullScreenLoadWithoutIt) {
    engine::test::Harness h;
    AdmobScene scene(h, {});
    StartAds(h, scene);
    auto interstitial = AwaitRequest(h, "interstitial");
    EXPECT_EQ(interstitial["format"], "interstitial");
    // The scene is child-directed by default, hence npa; the equality also proves that the
    // collapsible extra is absent.
    EXPECT_EQ(interstitial["extras"], engine::Json({{"npa", "1"}}));
    scene.ads->ShowBanner(true);  // queued behind the full-screen loads
    auto banner = AwaitRequest(h, "banner");
    EXPECT_EQ(banner["format"], "banner");
    EXPECT_EQ(banner["extras"], engine::Json({{"collapsible", "bottom"}, {"npa", "1"}}));
    ASSERT_TRUE(h.StepUntil([] { return sdk::BannerView::Visible() != nullptr; }, 10));
    EXPECT_TRUE(sdk::BannerView::Visible()->collapsible());
    scene.ads->HideBanner();
    // Checked without a step in between: hiding must take effect at once.
    EXPECT_FALSE(sdk::BannerView::Visible());
}

TEST(AdmobAdsNetwork, BannersAndInterstitialsUseTheUnitOfTheAdPhaseAndTheOtherFormatsOneUnit) {
    struct Case {
        int storedSeconds;
        const char* suffix;
    };
    // No ads for 100 s, then 100 s high-priced, 100 s medium.
    for (auto c : {Case{0, "normal"}, Case{150, "high"}, Case{250, "medium"}, Case{400, "normal"}}) {
        SCOPED_TRACE(c.storedSeconds);
        engine::test::Harness h;
        // The played time and the configuration are both set before StartAds, as the first
        // interstitial request already takes its unit from the phase.
        engine::Prefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, c.storedSeconds);
        AdmobScene scene(h, {});
        AdsConfiguration config;
        config.TimeNoAds = config.TimeHighCPM = config.TimeMediumCPM = 100;
        scene.ads->SetAdsConfiguration(config);
        StartAds(h, scene);
        EXPECT_EQ(scene.admob->PhaseUnit(scene.admob->currentIds().interstitial),
                  std::string("inter-") + c.suffix);
        EXPECT_EQ(AwaitRequest(h, "interstitial")["unitId"], std::string("inter-") + c.suffix);
        EXPECT_EQ(scene.admob->PhaseUnit(scene.admob->currentIds().banner),
                  std::string("banner-") + c.suffix);
        // These expectations carry no suffix and hold in all four cases, which shows that the
        // phase does not touch the single-unit formats.
        EXPECT_EQ(AwaitRequest(h, "appOpen")["unitId"], "app-open");
        EXPECT_EQ(AwaitRequest(h, "rewarded")["unitId"], "rewarded");
    }
}

TEST(AdmobAdsNetwork, TheSdkStartsWithTheConsentServicesChildProtectionAndTheTestIdsWhenAsked) {
    engine::test::Harness h;
    // The configure hook switches the service to test ads before it starts; the "test-inter" unit
    // at the end proves that SetTestIds took effect.
    AdmobScene scene(h, {.configure = [](AdsManager& a, AdmobAdsNetwork&) { a.m_testAds = true; }});
    StartAds(h, scene);
    const auto& config = sdk::MobileAds::requestConfiguration();
    EXPECT_EQ(config.tagForChildDirectedTreatment, sdk::RequestConfiguration::Tag::True);
    EXPECT_EQ(config.maxAdContentRating, sdk::RequestConfiguration::MaxAdContentRating::G);
    EXPECT_EQ(config.tagForUnderAgeOfConsent,
              sdk::RequestConfiguration::Tag::Unspecified);  // not under the rules
    EXPECT_TRUE(sdk::MobileAds::iOSAppPauseOnBackground());
    EXPECT_TRUE(h.log.Contains("[ADMOB] Initializing..."));
    EXPECT_TRUE(
        h.log.Contains(std::string("[ADMOB] Initialization SUCCESS. Version ") + sdk::MobileAds::kVersion));
    EXPECT_EQ(AwaitRequest(h, "interstitial")["unitId"], "test-inter");

    engine::test::Harness h2;
    AdmobScene grown(h2, {.childDirected = false});
    // Set before the start, because InitializeSDK reads the flags once. Under the GDPR but not
    // child-directed, the under-age tag must be False and no longer Unspecified.
    grown.consent->SetUserUnderGDPR(true);
    StartAds(h2, grown);
    EXPECT_EQ(sdk::MobileAds::requestConfiguration().tagForChildDirectedTreatment,
              sdk::RequestConfiguration::Tag::False);
    EXPECT_EQ(sdk::MobileAds::requestConfiguration().tagForUnderAgeOfConsent,
              sdk::RequestConfiguration::Tag::False);
}

TEST(AdmobAdsNetwork, AShownInterstitialIsAnOverlayThatEndsInOnClosedAndIsReplaced) {
    engine::test::Harness h;
    AdmobScene scene(h, {});
    StartAds(h, scene);
    auto& interstitial = scene.ads->interstitial();
    ASSERT_TRUE(h.StepUntil([&] { return interstitial.loaded(); }, 5));
    EXPECT_TRUE(h.log.Contains("[INTERSTITIAL.OnLoadedEvent]\t\nADMOB\t\nAd Unit ID: standin-response-"));
    h.StepSeconds(31);
    // Counts the closes, so that a close reported twice would fail as surely as one that never
    // comes.
    int closed = 0;
    interstitial.OnClosed.Add([&] { ++closed; });
    ASSERT_TRUE(scene.ads->ShowInterstitialAd());
    ASSERT_TRUE(sdk::AdOverlay::Shown());
    h.StepSeconds(1);
    EXPECT_TRUE(interstitial.showing());
    // The ad on screen is used up, so the format must not offer it again while it is showing.
    EXPECT_FALSE(interstitial.loaded());
    EXPECT_TRUE(scene.ads->appPausedInternally());
    EXPECT_TRUE(h.log.Contains("[AdsManager] OnApplicationPause: True"));
    h.StepSeconds(5);
    EXPECT_FALSE(sdk::AdOverlay::Shown());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(interstitial.showing());
    EXPECT_FALSE(scene.ads->WillInterstitialBeShown());  // the gap runs from this close
    // The test asks for no load here; the format itself has to request the next ad after the
    // close.
    ASSERT_TRUE(h.StepUntil([&] { return interstitial.loaded(); }, 5));
}

TEST(AdmobAdsNetwork, AFailedRewardedInterstitialShowIsAFailedShowSoTheFormatLoadsAgain) {
    engine::test::Harness h;
    // One show failure is configured, so the first show fails and the second succeeds.
    AdmobScene scene(h, {.profile = R"({"showFailures": 1})"});
    StartAds(h, scene);
    auto& format = scene.ads->rewardedInterstitial();
    ASSERT_TRUE(h.StepUntil([&] { return format.loaded(); }, 10));
    int failures = 0, rewards = 0;
    format.OnShowFailed.Add([&] { ++failures; });
    scene.ads->ShowRewardedInterstitial([&] { ++rewards; });
    ASSERT_TRUE(h.StepUntil([&] { return failures == 1; }, 2));
    EXPECT_FALSE(format.showing());
    EXPECT_TRUE(h.log.Contains("[REWARDED_INTERSTITIAL.OnShowFailedEvent]"));
    ASSERT_TRUE(h.StepUntil([&] { return format.loaded(); }, 5));  // asked for again at once
    scene.ads->ShowRewardedInterstitial([&] { ++rewards; });
    ASSERT_TRUE(sdk::AdOverlay::Shown());
    h.StepSeconds(6);
    // Both shows were given a reward callback, so a total of 1 means that the failed show granted
    // nothing.
    EXPECT_EQ(rewards, 1);
}

TEST(AdmobAdsNetwork, PaidImpressionsBecomeRevenueInTheCurrencysUnitsFromMicros) {
    engine::test::Harness h;
    AdmobScene scene(h, {.profile = R"({"paid": {"micros": 12345, "currency": "EUR"}})"});
    std::vector<AdRevenueData> paid;
    scene.ads->OnPaidEvent.Add([&](const AdRevenueData& d) { paid.push_back(d); });
    StartAds(h, scene);
    ASSERT_TRUE(h.StepUntil([&] { return scene.ads->rewarded().loaded(); }, 10));
    scene.ads->ShowRewarded();
    h.StepSeconds(1);
    // One show must give exactly one payment; ASSERT stops the test before paid[0] is read from an
    // empty list.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].platform, "Admob");
    EXPECT_EQ(paid[0].currency, "EUR");
    // Repeats the adapter's single-precision division, because the widened float differs from the
    // double 0.012345. Near this value floats lie about 9.3e-10 apart, so the rounding error is at
    // most about 4.7e-10 and fits the 1e-9 allowed below.
    EXPECT_DOUBLE_EQ(paid[0].revenue, static_cast<double>(12345.0f / 1000000.0f));
    EXPECT_NEAR(paid[0].revenue, 0.012345, 1e-9);
    EXPECT_EQ(paid[0].type, "REWARDED");
    EXPECT_EQ(paid[0].networkName, "StandInNetworkAdapter");
    EXPECT_FALSE(paid[0].unitId.empty());
    // Paid does not fill these fields, so they must keep their empty defaults.
    EXPECT_TRUE(paid[0].precision.empty() && paid[0].unitName.empty() && paid[0].impressionId.empty() &&
                paid[0].placementName.empty());
    EXPECT_TRUE(h.log.Contains("[OnPaidEvent]:\t\nADMOB\t\nAd Unit ID: " + paid[0].unitId));
}

TEST(AdmobAdsNetwork, TheBannerHeightIsNinetyForAdaptiveBannersAndTabletsElseFifty) {
    struct Case {
        AdmobAdsNetwork::BannerSize size;
        int width, height;
        int dp;
    };
    using S = AdmobAdsNetwork::BannerSize;
    // The adaptive case uses the small screen, so its 90 comes from the banner size and not from a
    // tablet. The two standard cases differ only in the screen: 800 by 480 gives 50, and 1280 by
    // 720 counts as a tablet and gives 90.
    for (auto c : {Case{S::ADAPTIVE, 800, 480, 90}, Case{S::STANDARD, 800, 480, 50},
                   Case{S::STANDARD, 1280, 720, 90}}) {
        engine::test::Harness h;
        AdmobScene scene(h, {});
        engine::Screen::SetSize(c.width, c.height);
        scene.admob->m_bannerSize = c.size;
        EXPECT_EQ(scene.admob->GetDP(), c.dp) << c.width;
        // The height is a fraction of the screen height: 90 / 480 = 0.1875, 50 / 480 is about
        // 0.104, and 90 / 720 = 0.125.
        EXPECT_FLOAT_EQ(scene.admob->GetBannerHeight(),
                        static_cast<float>(c.dp) / static_cast<float>(c.height));
    }
}

TEST(AdmobAdsNetwork, WithoutAConsentServiceAdsAreRequestedAsChildDirected) {
    engine::test::Harness h;
    // The scene says not child-directed, so the npa extra below can only come from the fallback
    // for an absent service.
    AdmobScene scene(h, {.childDirected = false});
    engine::Object::Destroy(scene.consent);
    // The step lets the destruction take effect before BuildRequest looks for the service.
    h.Step();
    EXPECT_EQ(scene.admob->BuildRequest(false).extras, (Extras{{"npa", "1"}}));
    EXPECT_TRUE(h.log.Contains("[AdmobAdsNetwork] No consent service"));
}
