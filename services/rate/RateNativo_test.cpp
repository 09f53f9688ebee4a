/*
 * Drives the review flow against a simulated platform whose profile decides whether a sheet shows
 * or a step fails. Each test builds a Review, steps game time, and reads the outcome from the
 * recorded SDK events, the opened URLs and the flow's flag. The last test goes through the real
 * button and the parental gate.
 */
#include "services/rate/RateNativo.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/InAppReview.hpp"
#include "sdk/Platform.hpp"
#include "sdk/ReviewSheet.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/rate/RateButton.hpp"
#include "services/testing/GateRig.hpp"

using namespace Quenzibo;

namespace {
// The address root followed by the package id that Review sets, just as OpenStorePage joins them.
const std::string kStorePage = std::string(RateNativo::googlePlayStoreUrl) + "com.tumblewick.test";

struct Review {
    engine::test::Harness h;
    RateNativo* rate = nullptr;

    explicit Review(std::string_view profile) {
        sdk::Platform::Start(sdk::test::TestProfile(profile));
        engine::Application::SetVersion("1.0", "com.tumblewick.test");
        h.BuildScene([&] { rate = engine::GameObject::Create("RateNativo")->AddComponent<RateNativo>(); });
        h.Step();
    }
    // Counts the review requests the SDK recorded, which tells a second flow from a tap that was
    // ignored.
    int Requests() const {
        int n = 0;
        for (auto& name : sdk::test::RecordedNames(sdk::InAppReview::kEventsFile))
            n += name == "review_requested";
        return n;
    }
    bool StorePageOpened() const {
        auto& urls = engine::Application::openedUrls();
        return std::count(urls.begin(), urls.end(), kStorePage) > 0;
    }
};
}  // namespace

// The sheet lasts 2 s: after 1 s it is up, after 4 s it is gone. Focus has come back by then, and
// the store page must still stay shut.
TEST(RateNativoTest, AReviewSheetOverTheAppMeansNoStorePage) {
    Review run(R"({"review": {"sheetSeconds": 2}})");
    run.rate->Rate();
    run.rate->Rate();
    run.h.StepSeconds(1);
    ASSERT_NE(sdk::ReviewSheet::Shown(), nullptr);
    EXPECT_EQ(run.Requests(), 1) << "two taps start one flow";
    run.h.StepSeconds(3);
    EXPECT_EQ(sdk::ReviewSheet::Shown(), nullptr);
    EXPECT_FALSE(run.rate->androidRateRequested());
    EXPECT_FALSE(run.StorePageOpened());
}

// Closed at 0.6 s and open at 0.8 s: with the 0.25 s wait, the launch must have been answered
// roughly between 0.35 and 0.55 s.
TEST(RateNativoTest, AFlowThatShowsNoSheetOpensTheStorePage) {
    Review run(R"({"review": {"showsSheet": false}})");
    run.rate->Rate();
    run.h.StepSeconds(0.6f);
    EXPECT_FALSE(run.StorePageOpened()) << "a quarter of a second after the launch";
    run.h.StepSeconds(0.2f);
    EXPECT_TRUE(run.StorePageOpened());
    EXPECT_FALSE(run.rate->androidRateRequested());
}

TEST(RateNativoTest, AFailedRequestOrLaunchOpensTheStorePageAndALaterTapStartsAgain) {
    for (const char* profile :
         {R"({"review": {"requestFailures": 1}})", R"({"review": {"launchFailures": 1}})"}) {
        SCOPED_TRACE(profile);
        Review run(profile);
        run.rate->Rate();
        ASSERT_TRUE(run.h.StepUntil([&] { return run.StorePageOpened(); }, 2));
        EXPECT_TRUE(run.h.log.Contains("the store page opens instead"));
        EXPECT_FALSE(run.rate->androidRateRequested());
        // The second request is counted without a step in between, as the routine runs up to its
        // first wait inside Rate().
        run.rate->Rate();
        EXPECT_EQ(run.Requests(), 2);
    }
}

TEST(RateButtonTest, TheButtonRatesOnlyAfterTheParentalGate) {
    Review run("{}");
    Quenzibo::test::PopupRig rig;
    Quenzibo::test::GateRig gate;
    run.h.BuildScene([&] {
        engine::GameObject::Create("RateNativo")->AddComponent<RateNativo>();
        rig.AddManager();
        gate.Add(rig);
        auto* go = engine::test::MakeRect("Rate", engine::test::MakeCanvas(), {1100, 600, 100, 100});
        go->AddComponent<RateButton>()->button = go->AddComponent<engine::Button>();
    });
    run.h.Step();
    run.h.Tap("Rate");
    EXPECT_TRUE(gate.gate->popup()->isOpen());
    // Asked through Instance() because this test builds a scene with a RateNativo of its own.
    EXPECT_FALSE(RateNativo::Instance()->androidRateRequested());
    // Taps Digit1, Digit9, Digit7 and Digit0 in turn; the flow is under way right after the last
    // one.
    for (char c : std::string("1970")) run.h.Tap(std::string("Digit") + c);
    EXPECT_TRUE(RateNativo::Instance()->androidRateRequested());
}
