#include "ads/core/AdFormatAppOpen.hpp"

#include <gtest/gtest.h>

#include "ads/testing/ScriptedAdsNetwork.hpp"

using namespace Quenzibo;
using Quenzibo::test::AdsScene;
using Strings = std::vector<std::string>;

TEST(AppOpenFormat, AnAdLeftLoadedForFourHoursIsReplacedAndEveryLoadStartsItsOwnClock) {
    engine::test::Harness h;
    AdsScene scene(h);
    scene.network->OnSDKInitializedEvent();
    auto& appOpen = scene.ads->appOpen();
    appOpen.UpdateRequest();
    scene.Loaded(appOpen);
    scene.network->Take();
    const float fourHours = AdFormatAppOpen::APP_OPEN_ADD_MAX_HOURS_LOADED * 3600;
    h.StepSeconds(fourHours - 1, 0.5f);
    EXPECT_TRUE(appOpen.loaded());
    EXPECT_TRUE(scene.network->Take().empty());
    h.StepSeconds(2, 0.5f);
    EXPECT_EQ(scene.network->Take(), (Strings{"Destroy APP_OPEN", "Create APP_OPEN"}));
    EXPECT_TRUE(appOpen.requested());

    // Loaded again, shown an hour later and loaded anew: the earlier load's clock still runs and
    // replaces the newer ad four hours after the earlier load.
    scene.Loaded(appOpen);
    h.StepSeconds(3600, 0.5f);
    ASSERT_TRUE(appOpen.Show());
    appOpen.OnShowEvent(scene.Info());
    scene.network->adLoaded[4] = false;
    appOpen.OnClosedEvent(scene.Info());
    appOpen.UpdateRequest();
    scene.Loaded(appOpen);
    scene.network->Take();
    h.StepSeconds(fourHours - 3600 + 1, 0.5f);
    EXPECT_EQ(scene.network->Take(), (Strings{"Destroy APP_OPEN", "Create APP_OPEN"}));
}
