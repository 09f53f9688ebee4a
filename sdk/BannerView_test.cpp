/*
 * Follows banners through loading, hiding, tapping and destruction by noting their events in a
 * trace and comparing its order. The fixture's profile loads in one second and keeps a tapped page
 * open for four, so the steps are chosen around those times. The last test uses no banner: it
 * checks the adaptive size for several screens.
 */
#include "sdk/BannerView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/MobileAds.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::TestProfile;

namespace {
struct BannerViewTest : ::testing::Test {
    engine::test::Harness h;
    std::vector<std::string> trace;
    void SetUp() override {
        Platform::Start(TestProfile(R"({"mobileAds": {"loadSeconds": 1, "adSeconds": 4}})"));
    }
    // Events raised before this call are not in the trace, so when a test calls it decides what
    // the trace begins with.
    void Listen(BannerView& banner) {
        banner.OnBannerAdLoaded.Add([this] { trace.push_back("loaded"); });
        banner.OnBannerAdLoadFailed.Add([this](const AdError& e) { trace.push_back("failed " + e.message); });
        banner.OnAdImpressionRecorded.Add([this] { trace.push_back("impression"); });
        banner.OnAdPaid.Add([this](const AdValue&) { trace.push_back("paid"); });
        banner.OnAdClicked.Add([this] { trace.push_back("clicked"); });
        banner.OnAdFullScreenContentOpened.Add([this] { trace.push_back("opened"); });
        banner.OnAdFullScreenContentClosed.Add([this] { trace.push_back("closed"); });
    }
};
}  // namespace

TEST_F(BannerViewTest, ABannerLoadsShowsItselfAndCountsOneImpressionWhileOnScreen) {
    auto banner = BannerView::Create("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    Listen(*banner);
    banner->LoadAd({});
    // Nothing is visible while the load is pending, although a banner counts as shown from its
    // creation.
    EXPECT_FALSE(BannerView::Visible());
    h.StepSeconds(1.1f);
    EXPECT_EQ(BannerView::Visible(), banner.get());
    EXPECT_FALSE(banner->collapsible());
    // The impression and the paid value are queued by the load, so further steps make sure they
    // have been delivered.
    h.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "impression", "paid"}));
    banner->Hide();
    EXPECT_FALSE(BannerView::Visible());
    banner->Show();
    h.Step(2);
    EXPECT_EQ(trace.size(), 3u);  // the same ad again: no second impression
    banner->Destroy();
    EXPECT_FALSE(BannerView::Visible());
    EXPECT_TRUE(banner->IsDestroyed());
}

TEST_F(BannerViewTest, AHiddenBannerCountsItsImpressionWhenRevealedAndACollapsibleRequestLoadsOne) {
    auto banner = BannerView::Create("banner-unit", AdSize::Leaderboard(), AdPosition::Top);
    Listen(*banner);
    // Hiding before the load cancels the default of showing itself, so the ad loads without an
    // impression.
    banner->Hide();
    // The "collapsible" key alone makes the banner collapsible; its value is only passed on in the
    // recorded request.
    banner->LoadAd(AdRequest{{{"collapsible", "top"}}});
    h.StepSeconds(1.1f);
    EXPECT_TRUE(banner->loaded());
    EXPECT_TRUE(banner->collapsible());
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded"}));
    banner->Show();
    h.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "impression", "paid"}));
}

TEST_F(BannerViewTest, ATapOpensTheBannersPageOverTheAppForTheAdTime) {
    auto banner = BannerView::Create("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd({});
    h.StepSeconds(1.1f);
    // Listening starts after the load, which keeps the loading and impression events out of the
    // trace.
    Listen(*banner);
    banner->Click();
    h.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"clicked", "opened"}));
    // Four more seconds on top of the two steps above pass the page's four-second time.
    h.StepSeconds(4);
    EXPECT_EQ(trace.back(), "closed");
}

TEST_F(BannerViewTest, AFailedLoadIsReportedAndADestroyedBannerHearsNothing) {
    Platform::Start(TestProfile(R"({"mobileAds": {"loadSeconds": 0, "loadFailures": 1}})"));
    auto banner = BannerView::Create("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    Listen(*banner);
    banner->LoadAd({});
    h.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"failed No fill."}));
    // The single configured failure is used up, so this load would succeed. Destroying the banner
    // while the load is queued must keep the trace at one entry.
    banner->LoadAd({});
    banner->Destroy();
    h.Step(2);
    EXPECT_EQ(trace.size(), 1u);
}

TEST(AdSize, TheAdaptiveSizeSpansTheScreenWidthWithAHeightOf15PercentFrom50To90) {
    engine::test::Harness h;
    // Lets the cases below use pixel sizes directly as density-independent ones.
    ASSERT_FLOAT_EQ(engine::Screen::dpi(), 160);  // one pixel a density-independent pixel
    struct Case {
        int width, height, adHeight;
    };
    // 15 % of 720 is 108 and is cut to 90, 15 % of 400 is 60 and stays, and 15 % of 200 is 30 and
    // rises to 50.
    for (auto c : {Case{1280, 720, 90}, Case{1280, 400, 60}, Case{320, 200, 50}}) {
        engine::Screen::SetSize(c.width, c.height);
        auto size = AdSize::AnchoredAdaptiveFullWidth();
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.adHeight) << c.height;
    }
}
