/*
 * Runs the bridge against a small scene and a simulated clock, collecting the plugin's messages
 * with their arrival times. Calls return at once but messages arrive later, so the tests step the
 * harness between a call and the expectations on its messages. Failures that have no return value
 * to check are found through the warnings in the captured log.
 */
#include "sdk/AndroidBridge.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace sdk;
using sdk::test::TestProfile;

namespace {
// Creates the receiving object in SetUp but registers no receiver, so that a test can also run
// without one.
struct AndroidBridgeTest : ::testing::Test {
    engine::test::Harness h;
    engine::GameObject* receiver = nullptr;
    void SetUp() override {
        Platform::Start(DeviceProfile::Default());
        h.BuildScene([this] { receiver = engine::GameObject::Create("SystemControlQNZ"); });
    }
    struct Message {
        std::string method, text;
        float at;
    };
    std::vector<Message> messages;
    // Has to follow a test's own Platform::Start, since starting the platform forgets the
    // receivers.
    void Listen() {
        AndroidBridge::SetReceiver(
            AndroidBridge::kNotRespondingPlugin, receiver, [this](auto& method, auto& text) {
                messages.push_back({method, text, engine::Time::realtimeSinceStartup()});
            });
    }
    // Leaves out the debug texts, which reach the same receiver.
    int Incidents() const {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [](auto& m) { return m.method == "ANRDetected"; }));
    }
};
}  // namespace

TEST_F(AndroidBridgeTest, DefaultLocaleCountryComesFromTheProfile) {
    Platform::Start(TestProfile(R"({"device": {"country": "BR"}})"));
    EXPECT_EQ(AndroidBridge::DefaultLocaleCountry(), "BR");
}

TEST_F(AndroidBridgeTest, TheNotRespondingPluginReportsTheProfilesIncidentsAfterItStarts) {
    Platform::Start(TestProfile(R"({"android": {"anrSeconds": [2, 5]}})"));
    Listen();
    EXPECT_TRUE(AndroidBridge::CallStatic("SystemControlQNZ", "create"));
    // Ten seconds pass both configured times, 2 and 5, so a plugin that watched from "create"
    // would have reported by now.
    h.StepSeconds(10);
    EXPECT_EQ(Incidents(), 0) << "nothing is watched before start";

    // Incident times are relative to "start", not to the beginning of the run, so this moment is
    // the base for the checks below.
    const float started = engine::Time::realtimeSinceStartup();
    EXPECT_TRUE(AndroidBridge::CallStatic("SystemControlQNZ", "start"));
    // If this scheduled the incidents again, there would be four of them after six seconds instead
    // of two.
    EXPECT_TRUE(AndroidBridge::CallStatic("SystemControlQNZ", "start"));  // watching already
    h.StepSeconds(6);
    ASSERT_EQ(Incidents(), 2);
    std::vector<Message> incidents;
    for (auto& m : messages)
        if (m.method == "ANRDetected") incidents.push_back(m);
    EXPECT_NEAR(incidents[0].at - started, 2, 0.1);
    EXPECT_NEAR(incidents[1].at - started, 5, 0.1);
    EXPECT_NE(incidents[1].text.find("incident 2"), std::string::npos);
    EXPECT_EQ(messages.front().method, "DebugFromJava");

    EXPECT_TRUE(AndroidBridge::CallStatic("SystemControlQNZ", "forceANR"));
    // The extra 0.1 s carries the clock past the plugin's five-second delay.
    h.StepSeconds(AndroidBridge::kForcedIncidentSeconds + 0.1f);
    EXPECT_EQ(Incidents(), 3);
}

TEST_F(AndroidBridgeTest, MessagesFindNobodyOnceTheReceiverIsDestroyed) {
    Listen();
    // The receiver stays registered after this, but its owner is gone, so the message from
    // "create" ends as a warning instead of a call.
    engine::Object::Destroy(receiver);
    h.Step();
    AndroidBridge::CallStatic("SystemControlQNZ", "create");
    h.Step(2);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(h.log.Contains("[AndroidBridge] No receiver for SystemControlQNZ.DebugFromJava"));
}

TEST_F(AndroidBridgeTest, UnknownClassesAndMethodsAndMissingReceiversAreReported) {
    EXPECT_FALSE(AndroidBridge::CallStatic("NoSuchPlugin", "create"));
    EXPECT_TRUE(h.log.Contains("[AndroidBridge.CallStatic] Class not found: NoSuchPlugin"));
    EXPECT_FALSE(AndroidBridge::CallStatic("SystemControlQNZ", "explode"));
    EXPECT_TRUE(h.log.Contains("has no static method explode"));
    // The scene has an object with the plugin's name, but without SetReceiver it gets nothing:
    // receivers are found by registration, not by object name.
    AndroidBridge::CallStatic("SystemControlQNZ", "create");
    h.Step(2);
    EXPECT_TRUE(h.log.Contains("[AndroidBridge] No receiver for SystemControlQNZ.DebugFromJava"));
}
