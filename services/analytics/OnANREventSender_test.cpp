/*
 * Checks that one incident reaches both sinks with its count as text, and that a scene without an
 * EventManager gets a log line instead of a crash.
 */
#include "services/analytics/OnANREventSender.hpp"

#include <gtest/gtest.h>

#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "services/testing/AnalyticsScene.hpp"

using namespace Quenzibo;
using Quenzibo::test::AnalyticsScene;
using sdk::test::Recorded;

TEST(OnANREventSender, SendsTheCountAsTextToBothSinks) {
    engine::test::Harness h;
    AnalyticsScene scene(h);
    auto* sender = scene.events->gameObject()->AddComponent<OnANREventSender>();
    h.Step(2);
    sender->OnANRDetected(3);
    for (const char* file : {sdk::Analytics::kEventsFile, sdk::Attribution::kEventsFile}) {
        auto last = Recorded(file).back();
        EXPECT_EQ(last["name"], "ANR") << file;
        EXPECT_EQ(last["parameters"], engine::Json({{"count", "3"}})) << file;
    }
}

// BuildScene creates only the sender, so EventManager::Instance() is null and OnANRDetected must
// stop before it uses the pointer.
TEST(OnANREventSender, WithoutAnEventManagerItLogsAndGoesOn) {
    engine::test::Harness h;
    OnANREventSender* sender = nullptr;
    h.BuildScene([&] { sender = engine::GameObject::Create("anr")->AddComponent<OnANREventSender>(); });
    sender->OnANRDetected(1);
    EXPECT_TRUE(h.log.Contains("[OnANREventSender.OnANRDetected] No EventManager: 'ANR' not sent"));
}
