/*
 * Covers the rounding on its own, then the whole path from a raised notice to the recorded events,
 * including the unsubscribing at the end.
 */
#include "services/analytics/OnLowMemoryEventSender.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "services/testing/AnalyticsScene.hpp"

using namespace Quenzibo;
using Quenzibo::test::AnalyticsScene;
using sdk::test::Recorded;

TEST(OnLowMemoryEventSender, MemoryIsInWholeGigabytesRoundedHalfToEven) {
    // Five of these are exact halves and go to the even neighbour: 512 is 0.5 and gives 0, 5632 is
    // 5.5 and gives 6.
    const std::pair<int, const char*> cases[] = {{2560, "2"}, {2867, "3"}, {3584, "4"}, {1536, "2"},
                                                 {512, "0"},  {1024, "1"}, {5632, "6"}, {6144, "6"}};
    for (auto& [megabytes, gigabytes] : cases)
        EXPECT_EQ(OnLowMemoryEventSender::MemoryGigabytes(megabytes), gigabytes) << megabytes << " MB";
}

TEST(OnLowMemoryEventSender, OnlyTheFirstNoticeIsReportedWithMemoryModelAndAction) {
    engine::test::Harness h;
    AnalyticsScene scene(h);
    auto* sender = scene.events->gameObject()->AddComponent<OnLowMemoryEventSender>();
    engine::SystemInfo::Set("Tab 7", 2867);
    h.Step(2);
    engine::Application::lowMemory.Invoke();
    engine::Application::lowMemory.Invoke();
    std::vector<engine::Json> lowMemory;
    // The analytics record can hold other entries such as session_start, so it is filtered by
    // name; attribution below is counted whole.
    for (auto& line : Recorded(sdk::Analytics::kEventsFile))
        if (line["name"] == "low_memory") lowMemory.push_back(line);
    ASSERT_EQ(lowMemory.size(), 1u);
    EXPECT_EQ(lowMemory[0]["parameters"],
              engine::Json({{"memory", "3"}, {"model", "Tab 7"}, {"action", "none"}}));
    EXPECT_EQ(Recorded(sdk::Attribution::kEventsFile).size(), 1u);

    engine::Object::Destroy(sender);
    h.Step();
    EXPECT_TRUE(engine::Application::lowMemory.empty()) << "unsubscribed when destroyed";
}
