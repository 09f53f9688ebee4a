/*
 * Drives the ad formats through a scripted adapter and checks when they load, show, retry and
 * queue. Tests feed callbacks such as OnLoadFailedEvent straight into a format, then read its
 * flags, the log and the adapter calls that `Take` hands over and clears. Most scenes start with
 * the SDK reported ready but StartInitialization not called, so the manager's automatic
 * re-requests are not wired unless a test does that itself. Simulated time moves only through the
 * harness's steps. In the adapter's per-format arrays slot 1 is the interstitial, 2 the rewarded
 * and 4 the app-open format.
 */
#include "ads/core/AdFormatBase.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/testing/Harness.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdsScene;
using Strings = std::vector<std::string>;

namespace {
struct AdFormatTest : ::testing::Test {
    // Declared before `scene`, so it is destroyed after it; the scene is built on the harness and
    // must not outlive it.
    engine::test::Harness h;
    std::optional<AdsScene> scene;
    // Both pointers reach into the current scene. A call to Make replaces them, so references to
    // formats taken earlier must be fetched again.
    AdsManager* ads = nullptr;
    test::ScriptedAdsNetwork* network = nullptr;

    void SetUp() override { Make(); }
    // A new scene with the ads service (any earlier one is gone); `ready`: its SDK has reported ready.
    void Make(const std::function<void(AdsManager&)>& configure = {}, bool ready = true) {
        scene.emplace(h, configure);
        ads = scene->ads;
        network = scene->network;
        if (ready) network->OnSDKInitializedEvent();
        // Drops the calls recorded during set-up, so the first `Take` in a test holds only what
        // the test caused.
        network->Take();
    }
};

// Turns the end of a wait into a flag. It sits on a game object of its own, so destroying the ads
// service does not destroy the waiter with it.
struct Waiter : engine::Component {
    bool ended = false;
    engine::Routine WaitFor(AdFormatBase& format) {
        co_await format.WaitForShowEnd();
        ended = true;
    }
};
}  // namespace

// The delay is two to the number of failed attempts, held at 64: the sixth failure gives 2^6 = 64
// and the seventh stays there. A success sets the count to 1 rather than 0, so the next failure
// makes it 2 and waits 4 seconds.
TEST_F(AdFormatTest, FailedLoadsWaitTwoToTheAttemptsUpToSixtyFourSecondsAndFourAfterASuccess) {
    auto& format = ads->interstitial();
    format.UpdateRequest();
    EXPECT_EQ(network->Take(), Strings{"Create INTERSTITIAL"});
    // Six failures from a fresh format, a seventh, then a success and one more failure.
    for (int delay : {2, 4, 8, 16, 32, 64, 64}) {
        SCOPED_TRACE(delay);
        format.OnLoadFailedEvent(scene->Info("No fill."));
        EXPECT_FLOAT_EQ(format.retryDelay(), static_cast<float>(delay));
        EXPECT_TRUE(h.log.Contains("\nNext load attempt in " + std::to_string(delay) + " seconds..."));
        // The flag drops for the length of the delay, so a format waiting to retry does not make
        // the other formats' loads queue behind it.
        EXPECT_FALSE(format.requested());
        // Half a second before the delay ends nothing may have gone out; the one-second step below
        // then ends half a second past it, where the retry must have been made.
        h.StepSeconds(static_cast<float>(delay) - 0.5f);
        EXPECT_TRUE(network->Take().empty()) << "retried too early";
        h.StepSeconds(1);
        EXPECT_EQ(network->Take(), Strings{"Create INTERSTITIAL"});
    }
    scene->Loaded(format);
    EXPECT_EQ(format.retryAttemps(), 1);
    EXPECT_FLOAT_EQ(format.retryDelay(), 2);
    // The adapter must stop reporting the ad as loaded and the format's flags must be cleared, or
    // UpdateRequest would decline and the next failure would belong to no request.
    network->adLoaded[1] = false;
    format.ClearFlags();
    format.UpdateRequest();
    format.OnLoadFailedEvent(scene->Info("No fill."));
    EXPECT_FLOAT_EQ(format.retryDelay(), 4);
}

TEST_F(AdFormatTest, AFormatsLoadWaitsWhileAnotherIsOutstandingAndStartsAtItsResult) {
    network->Take();
    ads->rewarded().UpdateRequest();
    ads->interstitial().UpdateRequest();
    // FALSE comes from the rewarded request, which found nothing outstanding and loaded at once;
    // TRUE comes from the interstitial's, which was queued.
    EXPECT_TRUE(h.log.Contains("[AdsManager.TryEnqueueRequest] FALSE"));
    EXPECT_TRUE(h.log.Contains("[AdsManager.TryEnqueueRequest] TRUE"));
    EXPECT_EQ(network->Take(), Strings{"Create REWARDED"});
    EXPECT_TRUE(ads->interstitial().requested());  // queued counts as requested
    // A failed load frees the queue just as a success does; otherwise one format without fill
    // would hold up all the others.
    ads->rewarded().OnLoadFailedEvent(scene->Info("No fill."));
    EXPECT_EQ(network->Take(), Strings{"Create INTERSTITIAL"});
    scene->Loaded(ads->interstitial());
    EXPECT_TRUE(network->Take().empty());
}

TEST_F(AdFormatTest, AQueuedLoadWhoseFormatNoLongerWantsOneIsSkippedForTheNext) {
    ads->interstitial().UpdateRequest();
    ads->banner().UpdateRequest();
    ads->rewarded().UpdateRequest();
    EXPECT_EQ(network->Take(), Strings{"Create INTERSTITIAL"});
    ads->DestroyBanner();  // the banner's queued load loses its request
    EXPECT_FALSE(ads->banner().requested());
    // Discards whatever destroying the banner sent to the adapter, so the next check sees only
    // what the interstitial's result starts.
    network->Take();
    scene->Loaded(ads->interstitial());
    EXPECT_EQ(network->Take(), Strings{"Create REWARDED"});
}

TEST_F(AdFormatTest, WithoutTheQueueEveryRequestLoadsAtOnce) {
    Make([](AdsManager& a) { a.m_dontQueueRequests = true; });
    ads->interstitial().UpdateRequest();
    ads->rewarded().UpdateRequest();
    EXPECT_EQ(network->Take(), (Strings{"Create INTERSTITIAL", "Create REWARDED"}));
    // With m_dontQueueRequests set, TryEnqueueRequest returns before it writes either of its log
    // lines.
    EXPECT_FALSE(h.log.Contains("TryEnqueueRequest"));
}

TEST_F(AdFormatTest, ARequestIsMadeOnlyWhenNothingIsShowingRequestedOrLoadedInTheAdapter) {
    auto& format = ads->interstitial();
    // The adapter's answer counts even though the format never received a loaded callback, so this
    // first UpdateRequest sends nothing.
    network->adLoaded[1] = true;
    format.UpdateRequest();
    network->adLoaded[1] = false;
    format.UpdateRequest();
    format.UpdateRequest();  // already requested
    EXPECT_EQ(network->Take(), Strings{"Create INTERSTITIAL"});
    EXPECT_EQ(h.log.Count("[AdFormatBase.UpdateRequest] Requested INTERSTITIAL"), 1);
    scene->Loaded(format);
    ASSERT_TRUE(format.Show());
    // With the adapter empty again, the show in progress is what must hold back the next request.
    network->adLoaded[1] = false;
    format.UpdateRequest();  // showing
    EXPECT_EQ(network->Take(), Strings{"Show INTERSTITIAL"});
}

// Had the flag been set for a load that never starts, no result would ever clear it, and
// TryEnqueueRequest would queue every later request behind it.
TEST_F(AdFormatTest, AFormatTheAdapterDoesNotOfferIsNeverRequestedSoItCannotHoldTheQueue) {
    network->offered[4] = false;
    ads->appOpen().UpdateRequest();
    EXPECT_FALSE(ads->appOpen().requested());
    EXPECT_TRUE(h.log.Contains("APP_OPEN is not offered by SCRIPTED. Load cancelled"));
    ads->interstitial().UpdateRequest();
    EXPECT_EQ(network->Take(), Strings{"Create INTERSTITIAL"});
}

TEST_F(AdFormatTest, ShowAsksTheAdapterAndNeedsAReadySdk) {
    auto& format = ads->rewarded();
    EXPECT_FALSE(format.Show());
    EXPECT_TRUE(h.log.Contains("REWARDED not loaded. Show ad cancelled"));
    network->adLoaded[2] = true;  // loaded in the adapter, though the format never heard of it
    EXPECT_TRUE(format.Show());
    // A second Show during a show still answers true, as an ad is on its way, but the adapter is
    // asked just once.
    EXPECT_TRUE(format.Show());
    EXPECT_TRUE(h.log.Contains("REWARDED already being shown. Show ad cancelled"));
    EXPECT_EQ(network->Take(), Strings{"Show REWARDED"});

    // The harness and its log outlive the scene, so the count below still includes the two
    // cancellations from the first scene; a show refused for an unready SDK adds no such line.
    Make({}, false);
    network->adLoaded[2] = true;
    EXPECT_FALSE(ads->rewarded().Show());
    EXPECT_EQ(h.log.Count("Show ad cancelled"), 2);  // only the two lines above
    EXPECT_TRUE(network->Take().empty());
}

// Each step gives the flags expected right after its callback. `loaded` turns false as soon as the
// ad is reported on screen, while `showing` lasts until a close or a failure.
TEST_F(AdFormatTest, CallbackSequencesLeaveTheFlagsAsTheAdIs) {
    struct Step {
        const char* callback;
        bool showing, loaded, requested;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each sequence starts from a loaded interstitial that was asked to show.
    const std::vector<Case> cases = {
        {"shown and closed",
         {{"shown", true, false, false},
          {"impression", true, false, false},
          {"closed", false, false, false}}},
        {"show failed", {{"showFailed", false, false, false}}},
        {"shown, then failed", {{"shown", true, false, false}, {"showFailed", false, false, false}}},
        {"show failure reported as a load failure", {{"loadFailed", false, false, false}}},
        {"clicked while shown",
         {{"shown", true, false, false}, {"clicked", true, false, false}, {"closed", false, false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps flags and retry counts of one sequence out of the
        // next.
        Make();
        auto& format = ads->interstitial();
        format.UpdateRequest();
        scene->Loaded(format);
        ASSERT_TRUE(format.Show());
        EXPECT_TRUE(format.showing());
        EXPECT_TRUE(format.loaded());  // until the adapter reports the ad on screen
        // The ad is used up in the adapter as well, so the last Show of the case can succeed only
        // if a flag was left behind.
        network->adLoaded[1] = false;
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step.callback);
            std::string cb = step.callback;
            auto info = scene->Info("The ad failed to show.");
            if (cb == "shown") format.OnShowEvent(info);
            if (cb == "impression") format.OnImpressionEvent(info);
            if (cb == "closed") format.OnClosedEvent(info);
            if (cb == "showFailed") format.OnShowFailedEvent(info);
            if (cb == "loadFailed") format.OnLoadFailedEvent(info);
            if (cb == "clicked") format.OnClickEvent(info);
            EXPECT_EQ(format.showing(), step.showing);
            EXPECT_EQ(format.loaded(), step.loaded);
            EXPECT_EQ(format.requested(), step.requested);
        }
        // However the show ended, a later Show no longer claims success with nothing loaded.
        EXPECT_FALSE(format.Show());
    }
}

// ShowAppOpenAd declines while this flag is set, so coming back from an ad or from its landing
// page does not bring up an app-open ad.
TEST_F(AdFormatTest, AShownOrClickedAdMarksTheComingPauseAsTheAppsOwn) {
    auto& format = ads->interstitial();
    format.UpdateRequest();
    scene->Loaded(format);
    EXPECT_FALSE(ads->appPausedInternally());
    format.OnShowEvent(scene->Info());
    EXPECT_TRUE(ads->appPausedInternally());
    // Cleared by hand so that the click has to set it again by itself.
    ads->UnsetAppPausedInternally();
    format.OnClickEvent(scene->Info());
    EXPECT_TRUE(ads->appPausedInternally());
}

TEST_F(AdFormatTest, WaitingForTheShowsEndEndsAtTheCloseAtAFailedShowAndAtOnceWhenNothingShows) {
    for (std::string ending : {"closed", "showFailed", "serviceGone"}) {
        SCOPED_TRACE(ending);
        Make();
        auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        auto& format = ads->interstitial();
        format.UpdateRequest();
        scene->Loaded(format);
        ASSERT_TRUE(format.Show());
        waiter->StartCoroutine(waiter->WaitFor(format));
        h.Step(3);
        EXPECT_FALSE(waiter->ended);
        if (ending == "closed") format.OnClosedEvent(scene->Info());
        if (ending == "showFailed") format.OnShowFailedEvent(scene->Info());
        // Destroying the service sends no close callback, yet the wait must still end, or its
        // coroutine would hang for good.
        if (ending == "serviceGone") engine::Object::Destroy(ads);
        h.Step(2);
        EXPECT_TRUE(waiter->ended);
    }
    Make();
    auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->WaitFor(ads->interstitial()));
    // Checked without a step in between, since the wait must not cost even one frame here.
    EXPECT_TRUE(waiter->ended);  // nothing showing: the waiter goes on in the same frame
}

TEST_F(AdFormatTest, AFailedShowIsAnnouncedAndTheFormatAsksForANewAd) {
    // Needed because SubscribeFormats, run from here, ties OnShowFailed to UpdateRequest; without
    // it the failure would be announced but no new ad asked for.
    ads->StartInitialization();
    h.Step();
    network->Take();
    auto& format = ads->interstitial();
    scene->Loaded(format);
    int failures = 0;
    format.OnShowFailed.Add([&] { ++failures; });
    ASSERT_TRUE(format.Show());
    // Otherwise UpdateRequest would still find an ad in the adapter and ask for none.
    network->adLoaded[1] = false;
    format.OnShowFailedEvent(scene->Info("The ad failed to show."));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(format.requested());
    // The new load goes out within the failure callback, with no retry delay; such delays belong
    // to failed loads.
    EXPECT_EQ(network->Take(), (Strings{"Show INTERSTITIAL", "Create INTERSTITIAL"}));
}
