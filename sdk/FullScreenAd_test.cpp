/*
 * Drives full-screen ads through load, show, reward, click and failure on the harness's stepped
 * clock. The fixture starts the platform with a known profile and keeps the latest load answer in
 * ad and loadError. Listeners and a pause component write into one shared trace, so the tests can
 * check the order of events across both.
 */
#include "sdk/FullScreenAd.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/AdOverlay.hpp"
#include "sdk/MobileAds.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::Recorded;
using sdk::test::TestProfile;

namespace {
std::vector<std::string> trace;

// Hears the app's pause notices, as a service of the app would.
struct PauseListener : engine::Component {
    void OnApplicationPause(bool paused) override {
        // Notices that come before Start are left out, so the trace holds just the pauses that
        // happen during the test.
        if (started) trace.push_back(paused ? "pause" : "resume");
    }
    void Start() override { started = true; }
    bool started = false;
};

struct FullScreenAdTest : ::testing::Test {
    engine::test::Harness h;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> loadError;

    void SetUp() override {
        // The trace outlives each fixture, so entries of an earlier test must go first.
        trace.clear();
        // The times are spread so that each stage can be told apart: load at 2 s, then within the
        // show the close button at 3, the reward at 5 and the end at 6.
        Platform::Start(
            TestProfile(R"({"mobileAds": {"loadSeconds": 2, "closeButtonSeconds": 3, "adSeconds": 6,
            "rewardSeconds": 5, "reward": {"type": "star", "amount": 2}, "paid": {"micros": 12345, "currency": "EUR"}}})"));
        h.BuildScene([] { engine::GameObject::Create("app")->AddComponent<PauseListener>(); });
        h.Step();
    }
    void Load(FullScreenAd::Kind kind, const std::string& unit = "unit-1") {
        // Both results are cleared first, so a test cannot mistake the previous answer for the new
        // one.
        ad.reset();
        loadError.reset();
        FullScreenAd::Load(kind, unit, AdRequest{{{"npa", "1"}}}, [this](auto loaded, auto error) {
            ad = loaded;
            loadError = error;
        });
    }
    // Attaches to whichever ad is held now; a later Load puts another ad there, which needs its
    // own call.
    void Listen() {
        ad->OnAdFullScreenContentOpened.Add([] { trace.push_back("opened"); });
        ad->OnAdImpressionRecorded.Add([] { trace.push_back("impression"); });
        ad->OnAdPaid.Add([](const AdValue& v) {
            trace.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
        ad->OnAdFullScreenContentClosed.Add([] { trace.push_back("closed"); });
        ad->OnAdFullScreenContentFailed.Add([](const AdError& e) { trace.push_back("failed " + e.message); });
        ad->OnAdClicked.Add([] { trace.push_back("clicked"); });
    }
};
}  // namespace

TEST_F(FullScreenAdTest, ALoadAnswersAfterTheProfilesDelayAndIsRecordedWithItsExtras) {
    Load(FullScreenAd::Kind::Interstitial);
    h.StepSeconds(1.9f);
    EXPECT_FALSE(ad);
    // 1.9 + 0.2 = 2.1 s, just past the 2 s delay.
    h.StepSeconds(0.2f);
    ASSERT_TRUE(ad);
    EXPECT_FALSE(loadError);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_EQ(ad->unitId(), "unit-1");
    EXPECT_FALSE(ad->GetResponseInfo().responseId.empty());
    auto records = Recorded(MobileAds::kEventsFile);
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0]["event"], "request");
    EXPECT_EQ(records[0]["extras"]["npa"], "1");
    EXPECT_EQ(records[1]["event"], "loaded");
}

TEST_F(FullScreenAdTest, LoadsFailForAnEmptyUnitTheProfilesFailuresANoFillAndNoNetwork) {
    Platform::Start(TestProfile(R"({"mobileAds": {"loadSeconds": 0, "loadFailures": 1}})"));
    struct Case {
        std::string unit;
        int code;
    };
    // The order matters: the first case takes the profile's single failure, the second fails for
    // its empty unit, and the third loads because the failure is spent.
    for (auto c : {Case{"unit", kErrorNoFill}, Case{"", kErrorInvalidRequest}, Case{"unit", 0}}) {
        Load(FullScreenAd::Kind::Rewarded, c.unit);
        h.Step(2);
        EXPECT_EQ(loadError ? loadError->code : 0, c.code) << c.unit;
        EXPECT_EQ(ad != nullptr, c.code == 0);
    }
    Platform::Start(TestProfile(R"({"mobileAds": {"loadSeconds": 0, "fillRate": 0}})"));
    Load(FullScreenAd::Kind::AppOpen);
    h.Step(2);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->message, "No fill.");
    Platform::Start(
        TestProfile(R"({"device": {"reachability": "NotReachable"}, "mobileAds": {"loadSeconds": 0}})"));
    Load(FullScreenAd::Kind::Interstitial);
    h.Step(2);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code, kErrorNetwork);
}

TEST_F(FullScreenAdTest, AShownAdIsAnOverlayThatPausesTheAppAndClosesItselfAfterTheAdTime) {
    Load(FullScreenAd::Kind::Interstitial);
    h.StepSeconds(2.1f);
    ASSERT_TRUE(ad);
    Listen();
    ad->Show();
    ASSERT_TRUE(AdOverlay::Shown());
    EXPECT_EQ(&AdOverlay::Shown()->ad(), ad.get());
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_TRUE(trace.empty());  // the SDK answers in a later frame
    h.Step(2);
    // The pause comes ahead of the ad's own events, and the payment follows the impression it
    // belongs to.
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "opened", "impression", "paid 12345 EUR"}));

    AdOverlay::Shown()->Close();  // no close button yet
    EXPECT_TRUE(AdOverlay::Shown());
    // Together with the two frames above this passes the 3 s at which the button appears; the next
    // 3 s pass the 6 s at which the ad ends by itself.
    h.StepSeconds(3);
    EXPECT_TRUE(AdOverlay::Shown()->closeButtonVisible());
    h.StepSeconds(3);
    EXPECT_FALSE(AdOverlay::Shown());
    h.Step(2);
    EXPECT_EQ(trace.back(), "closed");
    // The app has resumed by the time it hears that the ad closed.
    EXPECT_EQ(trace[trace.size() - 2], "resume");
}

TEST_F(FullScreenAdTest, ARewardedAdGrantsItsRewardOnceWatchedAndOffersItsCloseButtonThen) {
    Load(FullScreenAd::Kind::Rewarded);
    h.StepSeconds(2.1f);
    ASSERT_TRUE(ad);
    std::vector<Reward> rewards;
    ad->Show([&](const Reward& r) { rewards.push_back(r); });
    // 4.5 s lies between the 3 s close time and the 5 s reward time, which shows that a rewarded
    // ad holds its button back.
    h.StepSeconds(4.5f);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(AdOverlay::Shown()->closeButtonVisible());  // past its plain close time, but not watched
    // 5.1 s in all: past the reward at 5 but before the ad ends at 6, so the overlay is still up
    // to be closed by hand.
    h.StepSeconds(0.6f);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, "star");
    EXPECT_DOUBLE_EQ(rewards[0].amount, 2);
    ASSERT_TRUE(AdOverlay::Shown());
    EXPECT_TRUE(AdOverlay::Shown()->rewardGranted());
    AdOverlay::Shown()->Close();
    EXPECT_FALSE(AdOverlay::Shown());
    // Long past the ad's full time, to show that closing it does not grant a second reward.
    h.StepSeconds(10);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(FullScreenAdTest, ShowsFailForAUsedAdWhileAnotherIsUpAndByTheProfile) {
    Load(FullScreenAd::Kind::Interstitial);
    h.StepSeconds(2.1f);
    // Load resets ad, so this copy is what keeps the first one alive.
    auto first = ad;
    Load(FullScreenAd::Kind::AppOpen);
    h.StepSeconds(2.1f);
    // Just the second ad is listened to, so the failure in the trace must be its own.
    Listen();
    first->Show();
    ad->Show();  // the first one is up
    h.Step(2);
    EXPECT_EQ(trace.back(), "failed Another full-screen ad is showing.");
    // Longer than the 6 s ad time, so the first ad has closed and the next refusal comes from its
    // being used, not from an ad on screen.
    h.StepSeconds(7);
    first->Show();
    std::vector<std::string> firstTrace;
    // Added after Show and still in time, because the failure is raised from a posted call.
    first->OnAdFullScreenContentFailed.Add([&](const AdError& e) { firstTrace.push_back(e.message); });
    h.Step(2);
    EXPECT_EQ(firstTrace, (std::vector<std::string>{"The ad has already been shown."}));

    Platform::Start(TestProfile(R"({"mobileAds": {"loadSeconds": 0, "showFailures": 1}})"));
    Load(FullScreenAd::Kind::Interstitial);
    h.Step(2);
    trace.clear();
    Listen();
    ad->Show();
    EXPECT_FALSE(AdOverlay::Shown());
    // A show that the profile makes fail uses up the ad all the same.
    EXPECT_FALSE(ad->CanShowAd());
    h.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"failed The ad failed to show."}));
}

TEST_F(FullScreenAdTest, ATapOnTheAdIsReportedAsAClick) {
    Load(FullScreenAd::Kind::Interstitial);
    h.StepSeconds(2.1f);
    Listen();
    ad->Show();
    h.Step(2);
    AdOverlay::Shown()->Click();
    h.Step(2);
    EXPECT_EQ(trace.back(), "clicked");
}
