/*
 * Starts the platform twice inside one harness, with a different profile each time. The first
 * start is checked for the device values it hands to the engine, the second for what it drops and
 * replaces.
 */
#include "sdk/Platform.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::TestProfile;

TEST(Platform, StartGivesTheDeviceValuesToTheEngineAndForgetsTheLastRun) {
    engine::test::Harness h;
    // Set before Start because the first profile names no language, so French has to come through
    // untouched.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
    Platform::Start(TestProfile(R"({"name": "low end", "device": {"model": "Tiny 2", "memoryMegabytes": 1536,
        "reachability": "ViaCarrierDataNetwork", "refreshRate": 50}, "attribution": {"startSeconds": 1}})"));
    EXPECT_EQ(engine::SystemInfo::deviceModel(), "Tiny 2");
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 1536);
    EXPECT_EQ(engine::Application::internetReachability(),
              engine::NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_EQ(engine::Screen::refreshRate(), 50);
    EXPECT_EQ(engine::Application::systemLanguage(), engine::SystemLanguage::French)
        << "a profile without a language keeps the machine's";
    EXPECT_TRUE(h.log.Contains("[Platform.Start] Device profile 'low end': Tiny 2, 1536 MB, French"));

    // Its answer is due after one second and no frame is stepped, so it is still queued when the
    // second Start runs.
    Attribution::Start();
    EXPECT_EQ(MainThreadQueue::pending(), 1u);
    Platform::Start(TestProfile(R"({"device": {"language": "German"}})"));
    EXPECT_EQ(MainThreadQueue::pending(), 0u) << "answers of the last run are dropped";
    EXPECT_EQ(engine::Application::systemLanguage(), engine::SystemLanguage::German);
    // The second profile names no model and "Tiny 2" is gone: a new profile replaces the earlier
    // one whole and is not merged into it.
    EXPECT_EQ(Platform::profile().device.model, "Tumblewick Phone");
}
