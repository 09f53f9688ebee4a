/*
 * Drives the banner against a scripted adapter that records the operations it is asked for. Take
 * empties that record, so each comparison covers just the operations since the previous one. Loads
 * do not answer by themselves: the test reports them through scene.Loaded, which sets off a show
 * or a hide depending on visible.
 */
#include "ads/core/AdFormatBanner.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "ads/testing/ScriptedAdsNetwork.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdsScene;
using Strings = std::vector<std::string>;

namespace {
// Declaration order matters: the scene needs the harness, and the references are bound from the
// scene.
struct BannerTest : ::testing::Test {
    engine::test::Harness h;
    AdsScene scene{h};
    AdsManager& ads = *scene.ads;
    test::ScriptedAdsNetwork& network = *scene.network;
    AdFormatBanner& banner = ads.banner();
};
}  // namespace

TEST_F(BannerTest, ABannerAskedForBeforeTheSdkIsReadyLoadsOnceItIs) {
    banner.Show();
    banner.Show();
    // Show returned before setting visible, because the SDK is not ready; until then the wish
    // lives in the pending subscription.
    EXPECT_FALSE(banner.visible);
    EXPECT_TRUE(network.Take().empty());
    network.OnSDKInitializedEvent();
    EXPECT_EQ(network.Take(), Strings{"Create BANNER"});  // one reaction however often it was asked
    EXPECT_TRUE(banner.visible);
    scene.Loaded(banner);
    EXPECT_EQ(network.Take(), Strings{"Show BANNER"});
    EXPECT_TRUE(banner.showing());
}

TEST_F(BannerTest, ABannerThatLoadsWhileNotWantedIsHiddenAndALaterShowRevealsIt) {
    network.OnSDKInitializedEvent();
    // Requests a load without asking for a show, so visible is still false when the ad arrives.
    banner.UpdateRequest();
    network.Take();
    scene.Loaded(banner);
    EXPECT_EQ(network.Take(), Strings{"Hide BANNER"});
    EXPECT_FALSE(banner.visible);
    banner.Show();
    EXPECT_EQ(network.Take(), Strings{"Show BANNER"});
    EXPECT_TRUE(banner.visible);
    banner.Hide();
    EXPECT_EQ(network.Take(), Strings{"Hide BANNER"});
    EXPECT_TRUE(banner.showing());  // hidden, not gone
    banner.Show();                  // already shown: the adapter only reveals it again
    EXPECT_EQ(network.Take(), Strings{"Show BANNER"});
    EXPECT_TRUE(h.log.Contains("BANNER already being shown. Show ad cancelled"));
}

TEST_F(BannerTest, TheServicesBannerOperationsFollowThePhaseAndKeepTheKindAskedFor) {
    network.OnSDKInitializedEvent();
    ads.ShowBanner(true);
    EXPECT_EQ(ads.currentBanner(), BannerType::COLLAPSIBLE);
    EXPECT_EQ(network.Take(), Strings{"Create BANNER"});
    scene.Loaded(banner);
    ads.HideBanner();
    EXPECT_FALSE(banner.visible);
    ads.DestroyBanner();
    EXPECT_EQ(ads.currentBanner(), BannerType::NONE);
    EXPECT_FALSE(banner.showing() || banner.loaded() || banner.requested());
    // Nothing was taken since the create, so this covers the load, the hide and the destroy
    // together.
    EXPECT_EQ(network.Take(), (Strings{"Show BANNER", "Hide BANNER", "Destroy BANNER"}));
    ads.ShowBanner(false);
    EXPECT_EQ(ads.currentBanner(), BannerType::NORMAL);
    EXPECT_EQ(network.Take(), Strings{"Create BANNER"});
}

TEST(BannerWithoutAdapter, BannerOperationsOfAnUnusedFormatAreLoggedAndDoNothing) {
    engine::test::Harness h;
    // Slot 0 is BANNER; emptying it during setup leaves the format without an adapter.
    AdsScene scene(h, [](AdsManager& a) { a.m_worldWideAdsNetworks[0] = nullptr; });
    scene.ads->ShowBanner(false);
    scene.ads->HideBanner();
    scene.ads->DestroyBanner();
    EXPECT_TRUE(h.log.Contains("Not using banners. Show banner cancelled"));
    EXPECT_TRUE(h.log.Contains("Not using banners. Hide banner cancelled"));
    EXPECT_EQ(scene.ads->currentBanner(), BannerType::NONE);
    EXPECT_TRUE(scene.network->Take().empty());
}
