// The not-responding count lives across runs and each incident reaches the scene's listener.
#include "ads/anr/SystemControlQNZ.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/LogCapture.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

using namespace Quenzibo;

namespace {
// One run: the tracker in a fresh scene on a device whose plugin reports an incident at `incidentAt`.
struct TrackerRun {
    SystemControlQNZ* tracker = nullptr;
    std::vector<int> counts;
    TrackerRun(engine::test::Harness& h, const char* incidentAt) {
        sdk::Platform::Start(
            sdk::test::TestProfile(std::string(R"({"android": {"anrSeconds": [)") + incidentAt + "]}}"));
        h.BuildScene([&] {
            tracker = engine::GameObject::Create("SystemControlQNZ")->AddComponent<SystemControlQNZ>();
            tracker->OnANRDetected.Add([this](int count) { counts.push_back(count); });
        });
    }
};
}  // namespace

TEST(SystemControlQNZ, CountsIncidentsAcrossRunsAndHandsEachNewCountOn) {
    engine::test::Harness h;
    engine::test::LogCapture log;
    {
        TrackerRun first(h, "2");
        EXPECT_FALSE(first.tracker->HadANR());
        h.StepSeconds(3);
        EXPECT_EQ(first.counts, std::vector<int>{1});
        EXPECT_TRUE(first.tracker->HadANR());
        EXPECT_TRUE(log.Contains("[ANR tracker]: "));
        EXPECT_TRUE(log.Contains("[FROM JAVA]: "));
    }
    engine::Prefs::Open(engine::Prefs::path());  // a restart reads the store from disk
    TrackerRun second(h, "1");
    EXPECT_TRUE(second.tracker->HadANR()) << "the count is kept from the earlier run";
    h.StepSeconds(2);
    EXPECT_EQ(second.counts, std::vector<int>{2});
    EXPECT_EQ(engine::Prefs::GetInt(SystemControlQNZ::PP_ANR_AMOUNT), 2);
}

TEST(SystemControlQNZ, ACountAtTheTopOfTheRangeStaysThere) {
    engine::test::Harness h;
    engine::Prefs::SetInt(SystemControlQNZ::PP_ANR_AMOUNT, std::numeric_limits<int>::max());
    TrackerRun run(h, "1");
    h.StepSeconds(2);
    EXPECT_EQ(run.counts, std::vector<int>{std::numeric_limits<int>::max()});
}
