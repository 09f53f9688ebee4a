/*
 * Runs the ads service on an engine with a stepped clock and an adapter that records the calls it
 * gets. AdsRun holds one such run: a test sets scene values through the configure function, starts
 * the service, lets ads load, then steps time or raises adapter events by hand. Results are read
 * from the service's state, the engine log, the stored play seconds and the adapter's recorded
 * calls. Take hands those calls over and empties the record, so leftovers from start-up and
 * loading must be taken before a test compares the list exactly.
 */
#include "ads/core/AdsManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdsScene;
using Strings = std::vector<std::string>;

namespace {
// Sets the phase lengths of a normal device, in seconds. They are lengths, not points in time:
// 300, 600, 600 puts the phase ends at 300, 900 and 1500 played seconds. Other settings, the gap
// between full-screen ads among them, keep their defaults.
AdsConfiguration Times(int noAds, int high, int medium) {
    AdsConfiguration c;
    c.TimeNoAds = noAds;
    c.TimeHighCPM = high;
    c.TimeMediumCPM = medium;
    return c;
}

// One run of the app: a fresh engine (its clock at 0) with the ads service on a scripted adapter.
struct AdsRun {
    // Declared before the scene, so it is destroyed after it: the scene is built on this harness
    // and needs it to the end.
    engine::test::Harness h;
    std::optional<AdsScene> scene;
    // Both pointers lead into the current scene. Make replaces that scene and sets them again, so
    // a copy kept from before a second Make would dangle.
    AdsManager* ads = nullptr;
    test::ScriptedAdsNetwork* network = nullptr;

    explicit AdsRun(const std::function<void(AdsManager&)>& configure = {}) { Make(configure); }
    // The service again in a new scene of the same run.
    void Make(const std::function<void(AdsManager&)>& configure = {}) {
        // emplace destroys the old scene before it builds the new one, so two services of one run
        // never exist side by side. The harness stays, and with it the clock.
        scene.emplace(h, configure);
        ads = scene->ads;
        network = scene->network;
    }
    // Starts the service with `config` and lets the adapter's SDK report ready.
    void Start(const AdsConfiguration& config = {}) {
        // The settings go in before the start, because the start-up decides the phase from them.
        ads->SetAdsConfiguration(config);
        scene->StartReady();
        network->Take();
    }
    // Loads the four full-screen formats; the banner is left out.
    void LoadAll() {
        for (AdFormatBase* f :
             {static_cast<AdFormatBase*>(&ads->interstitial()), static_cast<AdFormatBase*>(&ads->rewarded()),
              static_cast<AdFormatBase*>(&ads->rewardedInterstitial()),
              static_cast<AdFormatBase*>(&ads->appOpen())})
            scene->Loaded(*f);
        network->Take();
    }
    // A full-screen ad of `format` shown and closed now, and its replacement loaded at once.
    void ShowAndClose(AdFormatBase& format) {
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(format.Show());
        format.OnShowEvent(scene->Info());
        // The shown ad is used up. The flag is cleared before the close is reported, since the
        // close also sets off the load of a replacement.
        network->adLoaded[static_cast<std::size_t>(format.format)] = false;
        format.OnClosedEvent(scene->Info());
        scene->Loaded(format);
        network->Take();
    }
    // The app leaves the foreground and comes back.
    static void Return() {
        // The pair makes one return: only the step back to the foreground can offer an app-open
        // ad.
        engine::Engine::SetPaused(true);
        engine::Engine::SetPaused(false);
    }
};
}  // namespace

// Shows that phase ends add up and that an end already belongs to the next phase. 1000 s lies
// between 300 + 600 = 900 and 900 + 600 = 1500, so it is MEDIUM_CPM, while 1500 is NORMAL_CPM. On
// low memory the high phase has length 0, so 60 s goes straight to MEDIUM_CPM and 60 + 120 = 180 s
// is NORMAL_CPM. Exactly 2048 MB still counts as a normal device, so 100 s there is NO_ADS.
TEST(AdsManager, ThePhaseAtStartUpFollowsTheStoredSecondsThePhaseTimesAndTheDevicesMemory) {
    struct Case {
        int stored;
        int memoryMegabytes;
        AdPhase phase;
    };
    // Normal devices: 300 s without ads, 600 high, 600 medium. Low-memory devices (below 2 GB): 60, 0, 120.
    for (auto c : {Case{0, 4096, AdPhase::NO_ADS}, Case{299, 4096, AdPhase::NO_ADS},
                   Case{300, 4096, AdPhase::HIGH_CPM}, Case{1000, 4096, AdPhase::MEDIUM_CPM},
                   Case{1300, 4096, AdPhase::MEDIUM_CPM}, Case{1500, 4096, AdPhase::NORMAL_CPM},
                   Case{100000, 4096, AdPhase::NORMAL_CPM}, Case{30, 1024, AdPhase::NO_ADS},
                   Case{60, 1024, AdPhase::MEDIUM_CPM}, Case{100, 1024, AdPhase::MEDIUM_CPM},
                   Case{180, 1024, AdPhase::NORMAL_CPM}, Case{100, 2048, AdPhase::NO_ADS}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " s on " + std::to_string(c.memoryMegabytes) + " MB");
        AdsRun run;
        // Memory and stored seconds are set after the run has made its fresh engine and before
        // Start, which decides the phase from them.
        engine::SystemInfo::Set("phone", c.memoryMegabytes);
        engine::Prefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, c.stored);
        EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);  // until the service starts
        auto config = Times(300, 600, 600);
        config.LowEndTimeNoAds = 60;
        config.LowEndTimeMediumCPM = 120;
        run.Start(config);
        EXPECT_EQ(run.ads->CurrentAdPhase(), c.phase);
        // Only a phase before the last counts the seconds on.
        run.h.StepSeconds(10);
        // One ten-second step is added, so 299 becomes 309, but 1500 stays 1500 because no
        // counting runs in the last phase.
        EXPECT_EQ(engine::Prefs::GetInt(AdsManager::PLAYED_TIME_PPKEY),
                  c.phase == AdPhase::NORMAL_CPM ? c.stored : c.stored + 10);
    }
}

TEST(AdsManager, ThePhaseRoutineCountsTenSecondStepsAndMovesOnePhaseAtATimeUntilTheLast) {
    AdsRun run;
    std::vector<AdPhase> changes;
    // Subscribed before the start, yet the list checked below begins with HIGH_CPM: deciding
    // NO_ADS at start-up raises no event, only the later moves do.
    run.ads->OnAdPhaseChanged.Add([&](AdPhase p) { changes.push_back(p); });
    run.Start(Times(300, 600, 600));
    EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::NO_ADS);
    // The 30th step, which brings the count to 300, falls between this check and the next. The
    // time the start-up takes counts too, which is why 297 + 2 seconds are enough.
    run.h.StepSeconds(297);
    EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::NO_ADS);
    run.h.StepSeconds(2);
    EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
    EXPECT_TRUE(run.h.log.Contains("HIGH_CPM phase started"));
    run.h.StepSeconds(600);
    EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::MEDIUM_CPM);
    run.h.StepSeconds(600);
    EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
    EXPECT_EQ(changes, (std::vector<AdPhase>{AdPhase::HIGH_CPM, AdPhase::MEDIUM_CPM, AdPhase::NORMAL_CPM}));
    EXPECT_EQ(engine::Prefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 1500);
    // A routine still running would add six more steps here and store 1560.
    run.h.StepSeconds(60);
    EXPECT_EQ(engine::Prefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 1500);  // the routine has ended
}

TEST(AdsManager, TheInterstitialGateNeedsAnAdPhaseTheGapSinceTheLastFullScreenCloseAndALoadedAd) {
    // The values index the closing array below, so both must keep the same order.
    enum Closed { Nothing, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
    struct Case {
        const char* name;
        int noAds;      // the phase without ads lasts this long
        Closed closed;  // what closed `secondsSinceClose` before the ask
        float secondsSinceClose;
        float secondsSinceStart;
        bool loaded;
        bool shown;
    };
    // The default gap lies above 20 s and at most at 31 s. With no ad closed yet it is measured
    // from clock 0, so the first interstitial has to wait as well. Closing a rewarded or rewarded
    // interstitial ad restarts the gap. Closing an app-open ad does not: 10 s after one, the
    // interstitial may show.
    const std::vector<Case> cases = {
        {"first of the run, 20 s in", 0, Nothing, 0, 20, true, false},
        {"first of the run, 31 s in", 0, Nothing, 0, 31, true, true},
        {"nothing loaded", 0, Nothing, 0, 31, false, false},
        {"no-ads phase", 3600, Nothing, 0, 31, true, false},
        {"interstitial closed 10 s ago", 0, Interstitial, 10, 60, true, false},
        {"interstitial closed 31 s ago", 0, Interstitial, 31, 60, true, true},
        {"rewarded closed 10 s ago", 0, Rewarded, 10, 60, true, false},
        {"rewarded interstitial closed 10 s ago", 0, RewardedInterstitial, 10, 60, true, false},
        {"app-open closed 10 s ago", 0, AppOpen, 10, 60, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run;
        run.Start(Times(c.noAds, 0, 0));
        run.LoadAll();
        auto& a = *run.ads;
        AdFormatBase* closing[] = {nullptr, &a.interstitial(), &a.rewarded(), &a.rewardedInterstitial(),
                                   &a.appOpen()};
        // Start-up and loading have already used some seconds, so they are subtracted from the
        // steps. For 60 s in and 10 s since the close, the ad closes at 50 and the question comes
        // at 60.
        const float now = engine::Time::realtimeSinceStartup();
        if (closing[c.closed]) {
            run.h.StepSeconds(c.secondsSinceStart - c.secondsSinceClose - now);
            // The helper also loads a replacement, so the gap alone decides the answer.
            run.ShowAndClose(*closing[c.closed]);
            run.h.StepSeconds(c.secondsSinceClose);
        } else {
            run.h.StepSeconds(c.secondsSinceStart - now);
        }
        if (!c.loaded) {
            // The adapter's flag and the format's own flags are both cleared, so neither side
            // still reports an ad.
            run.network->adLoaded[1] = false;
            a.interstitial().ClearFlags();
        }
        // The question comes first and must not use up the ad: the show that follows has to give
        // the same answer, and the adapter must see exactly one call, or none.
        EXPECT_EQ(a.WillInterstitialBeShown(), c.shown);
        EXPECT_EQ(a.ShowInterstitialAd(), c.shown);
        EXPECT_EQ(run.network->Take(), c.shown ? Strings{"Show INTERSTITIAL"} : Strings{});
    }
}

// An offer comes when the number of returns is a multiple of the frequency: 3 gives return 3 alone
// among four. The sign does not matter, so -2 acts like 2, and 0 turns the offers off.
TEST(AdsManager, AppOpenAdsAreOfferedOnEveryNthReturnNotCountingTheLaunchNotice) {
    struct Case {
        int frequency;
        std::vector<int> offeredOn;  // among returns 1 to 4
    };
    for (const auto& c :
         {Case{0, {}}, Case{1, {1, 2, 3, 4}}, Case{2, {2, 4}}, Case{3, {3}}, Case{-2, {2, 4}}}) {
        SCOPED_TRACE(c.frequency);
        // The frequency is a scene value, so it is set through the configure function, before the
        // component's creation step.
        AdsRun run([&](AdsManager& a) { a.m_appOpenAdFrequency = c.frequency; });
        run.Start();
        run.LoadAll();
        std::vector<int> offered;
        for (int i = 1; i <= 4; ++i) {
            AdsRun::Return();
            if (run.network->Take() == Strings{"Show APP_OPEN"}) {
                offered.push_back(i);
                // Ends the show by hand, since the scripted adapter is not told otherwise that the
                // user closed the ad; the next offer then meets no open ad.
                run.ads->appOpen().OnClosedEvent(run.scene->Info());
            }
        }
        EXPECT_EQ(offered, c.offeredOn);
        EXPECT_TRUE(run.h.log.Contains("[AdsManager] OnApplicationPause: True"));
        EXPECT_TRUE(run.h.log.Contains("[AdsManager] OnApplicationPause: False"));
    }
}

// Uses the default frequency of 2. The refused offer still uses up its turn: return 3 makes no
// offer, and the next one comes on return 4.
TEST(AdsManager, TheAppsOwnPauseIsRememberedUntilTheNextOfferWhichItCancels) {
    AdsRun run;
    run.Start();
    run.LoadAll();
    run.ads->SetAppPausedInternally();  // a rating flow leaves the app
    AdsRun::Return();                   // return 1: no offer, the mark stays
    EXPECT_TRUE(run.ads->appPausedInternally());
    AdsRun::Return();  // return 2: the offer is refused and the mark cleared
    EXPECT_TRUE(run.h.log.Contains("App paused internally/intentionally. Show AppOpenAd cancelled"));
    EXPECT_FALSE(run.ads->appPausedInternally());
    EXPECT_TRUE(run.network->Take().empty());
    AdsRun::Return();
    AdsRun::Return();  // return 4 shows the ad
    EXPECT_EQ(run.network->Take(), Strings{"Show APP_OPEN"});

    AdsRun noAds;
    noAds.Start(Times(3600, 0, 0));  // without ads, no app-open ad either
    noAds.LoadAll();
    AdsRun::Return();
    // The second return is the one that would bring an offer, so the empty call list is due to the
    // phase and not to the count.
    AdsRun::Return();
    EXPECT_TRUE(noAds.network->Take().empty());
}

TEST(AdsManager, ASecondStartUpAttemptDoublesNeitherTheReactionsNorThePhaseRoutine) {
    AdsRun run;
    run.ads->SetAdsConfiguration(Times(300, 0, 0));
    run.ads->StartInitialization();
    run.ads->StartInitialization();
    // These counts are taken after two start-up calls; subscribing again would raise them.
    EXPECT_EQ(run.network->OnSDKInitialized.count(), 4u);
    EXPECT_EQ(run.ads->interstitial().OnClosed.count(), 2u);  // the replacement and the time stamp
    EXPECT_EQ(run.ads->interstitial().OnShowFailed.count(), 1u);
    run.network->OnSDKInitializedEvent();
    run.h.StepSeconds(10);
    // One routine stores 10 after ten seconds; two would store 20.
    EXPECT_EQ(engine::Prefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 10);
    EXPECT_EQ(run.h.log.Count("[AdsManager.Initialize]: PASS"), 1);
    auto calls = run.network->Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Create INTERSTITIAL"), 1);
    // The adapter is asked again by the second attempt, as its SDK had not reported ready. Only
    // the subscriptions, the routine and what follows from readiness must stay single.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "InitializeSDK"), 2);
}

TEST(AdsManager, TheServicePassesOnceEveryActiveAdaptersSdkIsReadyCheckingEverySecond) {
    AdsRun run;
    EXPECT_FALSE(run.ads->enabled());  // switched off until its start-up is asked for
    run.ads->StartInitialization();
    EXPECT_EQ(run.ads->initializationStatus(), InitializationStatus::PENDING);
    EXPECT_TRUE(run.ads->enabled());
    run.h.StepSeconds(5);
    EXPECT_FALSE(run.ads->IsInitialized());
    run.network->OnSDKInitializedEvent();
    run.h.StepSeconds(0.4f);
    EXPECT_FALSE(run.ads->IsInitialized());  // seen at the next check
    // 0.4 + 0.7 = 1.1 s since the SDK reported ready, longer than the one-second interval, so a
    // check must have fallen in between.
    run.h.StepSeconds(0.7f);
    EXPECT_TRUE(run.ads->IsInitialized());
    EXPECT_TRUE(run.h.log.Contains("Device memory: 4 GB"));

    // The adapter is switched off before the creation step, which is where it is logged and left
    // out of the list; the start-up is not needed for that.
    AdsRun inactive(
        [](AdsManager& a) { a.gameObject()->GetComponent<test::ScriptedAdsNetwork>()->active = false; });
    EXPECT_TRUE(inactive.h.log.Contains(
        "AdsNetwork SCRIPTED SDK is not active. Are you missing a symbol definition?"));
    EXPECT_TRUE(inactive.ads->adsNetworks().empty());
    inactive.ads->StartInitialization();
    // Holds straight after the call, without stepping the clock.
    EXPECT_TRUE(inactive.ads->IsInitialized());  // no active adapter: nothing to wait for
}

// The adapter sits in the Russian array alone, so the interstitial is in use exactly when that
// array was picked. A forced region wins over the country both ways: DE forced to RUSSIA gets the
// adapter, RU forced to NON_RUSSIA does not.
TEST(AdsManager, TheRegionPicksTheAdapterArrayAndTheDebugRegionOverridesIt) {
    struct Case {
        const char* country;
        LocationInfo::Region forced;
        bool russian;
    };
    for (auto c :
         {Case{"RU", LocationInfo::Region::NONE, true}, Case{"DE", LocationInfo::Region::NONE, false},
          Case{"", LocationInfo::Region::NONE, false}, Case{"DE", LocationInfo::Region::RUSSIA, true},
          Case{"RU", LocationInfo::Region::NON_RUSSIA, false}}) {
        SCOPED_TRACE(c.country);
        engine::test::Harness h;
        AdsScene scene(
            h,
            [&](AdsManager& a) {
                // Copy first, then empty the other array; the reverse order would lose the
                // adapter.
                a.m_russiaAdsNetworks = a.m_worldWideAdsNetworks;  // the Russian array holds the adapter
                a.m_worldWideAdsNetworks = {};
                a.m_debugRegion = c.forced;
            },
            std::string(R"({"device": {"country": ")") + c.country + "\"}}");
        EXPECT_EQ(scene.ads->interstitial().isUsingFormat(), c.russian);
        EXPECT_EQ(h.log.Contains("Locale country code: UNKNOWN"), !*c.country);
        EXPECT_EQ(h.log.Contains("FORCED REGION:"), c.forced != LocationInfo::Region::NONE);
    }
}

TEST(AdsManager, RewardsReachTheCallbackAndBothEventsAndRewardedShowsIgnoreThePhase) {
    AdsRun run;
    // Puts the run in NO_ADS for an hour, so the shows below prove that rewarded formats do not
    // ask for the phase.
    run.Start(Times(3600, 0, 0));
    run.LoadAll();
    int callbacks = 0, earned = 0;
    std::string label;
    double amount = 0;
    run.ads->OnRewardEarned.Add([&] { ++earned; });
    run.ads->OnRewardAmountEarned.Add([&](const std::string& l, double a) {
        label = l;
        amount = a;
    });
    run.ads->ShowRewarded([&] { ++callbacks; });
    EXPECT_EQ(run.network->Take(), Strings{"Show REWARDED"});
    run.ads->rewarded().OnRewardEarnedEvent(run.scene->Info(), {"coins", 5});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(label, "coins");
    EXPECT_DOUBLE_EQ(amount, 5);
    // The default argument overwrites the stored callback. The second reward therefore raises the
    // events, taking earned to 2, but callbacks stays at 1 and the earlier caller is not paid
    // twice.
    run.ads->ShowRewardedInterstitial();  // replaces the callback with none
    EXPECT_EQ(run.network->Take(), Strings{"Show REWARDED_INTERSTITIAL"});
    run.ads->rewardedInterstitial().OnRewardEarnedEvent(run.scene->Info(), {"coins", 1});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(earned, 2);
}

TEST(AdsManager, TestSwitchesGiveTestIdsBeforeTheSdkStartsAndAdsFromTheFirstSecond) {
    AdsRun run([](AdsManager& a) {
        a.m_testAds = true;
        a.m_avoidNoAdsPhaseForTest = true;
    });
    // Drops the calls recorded while the service was created, so that the next list holds the
    // start-up alone.
    run.network->Take();
    run.ads->SetAdsConfiguration(Times(3600, 600, 600));
    run.ads->StartInitialization();
    // The order is part of the check: test ids must be in place before the SDK starts. The exact
    // match also shows that no ad is created before the SDK is ready.
    EXPECT_EQ(run.network->Take(), (Strings{"SetTestIds", "InitializeSDK"}));
    // The switch skips the high and medium phases along with the one without ads, although the
    // settings ask for 3600, 600 and 600 s.
    EXPECT_EQ(run.ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
    EXPECT_FLOAT_EQ(run.ads->TimeBetweenFullScreenAdShow(), 1);
}

// The service is never started here: passing on revenue and logging do not depend on the start-up.
TEST(AdsManager, PaidImpressionsAreLoggedAndPassedOn) {
    AdsRun run;
    std::vector<AdRevenueData> paid;
    run.ads->OnPaidEvent.Add([&](const AdRevenueData& d) { paid.push_back(d); });
    std::vector<std::string> lines;
    run.ads->OnLogSent.Add([&](const std::string& text, AdFormat) { lines.push_back(text); });
    AdRevenueData data;
    data.platform = "Admob";
    run.ads->AdOnPaidEvent({"ADMOB", "resp-1", ""}, data);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].platform, "Admob");
    EXPECT_EQ(lines, Strings{"[OnPaidEvent]:\t\nADMOB\t\nAd Unit ID: resp-1"});
    EXPECT_TRUE(run.h.log.Contains("[OnPaidEvent]:"));
}

TEST(AdsManagerTablet, ATabletIsWideEnoughAndMoreThanSixAndAHalfInchesAcross) {
    engine::test::Harness h;
    struct Case {
        int w, hgt;
        bool tablet;
    };
    // 160 dpi: one inch is 160 pixels.
    for (auto c : {Case{1280, 720, true}, Case{720, 1280, true}, Case{800, 480, false},
                   Case{2000, 900, false}, Case{1920, 1200, true}}) {
        engine::Screen::SetSize(c.w, c.hgt);
        EXPECT_EQ(AdsManager::IsTablet(), c.tablet) << c.w << "x" << c.hgt;
    }
}

TEST(AdsManager, TheDebugOverlayComesFromItsTemplateWhenSwitchedOnAndIsMissedLoudlyWithoutOne) {
    {
        // The inner block ends this run before the template is registered. A missing template is
        // logged and leaves the overlay inactive; the service itself is still created.
        AdsRun run([](AdsManager& a) { a.m_enableDebugger = true; });
        EXPECT_TRUE(run.h.log.Contains("[AdsManager.ShowDebugger] No template named AdsManagerDebugger"));
        EXPECT_FALSE(run.ads->isDebuggerActive());
    }
    // Must come before the next run is made, because the overlay is built during the service's
    // creation.
    engine::Resources::RegisterTemplate({AdsManager::kDebuggerResource, [](engine::GameObject* parent) {
                                             return engine::GameObject::Create("Debugger", parent);
                                         }});
    AdsRun run([](AdsManager& a) { a.m_enableDebugger = true; });
    EXPECT_TRUE(run.ads->isDebuggerActive());
    run.ads->HideDebugger();
    EXPECT_FALSE(run.ads->isDebuggerActive());
    run.ads->ShowDebugger();
    EXPECT_TRUE(run.ads->isDebuggerActive());
    // Hiding keeps the object and showing uses it again; building a new one would leave two
    // children.
    EXPECT_EQ(run.ads->gameObject()->childCount(), 1);  // made once
}
