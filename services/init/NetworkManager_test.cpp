/*
 * Sets the reachability the engine reports and records, in order, the events the manager raises as
 * strings. The tests cover the first reading, online and offline, the lack of polling at frequency
 * 0, and polling every 2 s of game time.
 */
#include "services/init/NetworkManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"

using namespace Quenzibo;
using engine::NetworkReachability;

namespace {
struct NetworkManagerTest : ::testing::Test {
    engine::test::Harness h;
    NetworkManager* network = nullptr;
    std::vector<std::string> events;

    // Sets the reachability before the first step, where Start reads it, and adds the listeners
    // before that step too, so that an event raised from Start is recorded.
    void Build(NetworkReachability atStart, float frequency) {
        engine::Application::SetInternetReachability(atStart);
        h.BuildScene([&] {
            network = engine::GameObject::Create("network")->AddComponent<NetworkManager>();
            network->checkSecondsFrequency = frequency;
        });
        network->OnNetworkConnected.Add([this] { events.push_back("connected"); });
        network->OnNetworkDisconnected.Add([this] { events.push_back("disconnected"); });
        h.Step();
    }
};
}  // namespace

TEST_F(NetworkManagerTest, ReachableAtStartRaisesConnectedAndAZeroFrequencyNeverPolls) {
    Build(NetworkReachability::ViaLocalAreaNetwork, 0);
    EXPECT_EQ(events, std::vector<std::string>{"connected"});
    EXPECT_TRUE(h.log.Contains("[NetworkManager.Start] Network is reachable."));
    EXPECT_TRUE(network->IsNetworkReachable());
    EXPECT_EQ(NetworkManager::Instance(), network);
    // With frequency 0 the manager took its only reading at start, so it does not see this change.
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    h.StepSeconds(30);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(network->IsNetworkReachable()) << "the last reading stays";
}

TEST_F(NetworkManagerTest, OfflineAtStartRaisesNothing) {
    Build(NetworkReachability::NotReachable, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(network->IsNetworkReachable());
}

TEST_F(NetworkManagerTest, PollingOnGameTimeReportsEveryChange) {
    Build(NetworkReachability::ViaLocalAreaNetwork, 2);
    // Drops the connected event raised from Start, so that the list holds only what polling finds.
    events.clear();
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    // Polls come at about 0, 2, 4 and 6 s. This run ends near 2.1 s and the next two near 4.1 and
    // 6.1 s, so each picks up the one change made just before it.
    h.StepSeconds(2.1f);
    EXPECT_EQ(events, std::vector<std::string>{"disconnected"});
    EXPECT_TRUE(h.log.Contains("[NetworkManager.CheckNetworkReachability] Changed to: NotReachable"));
    EXPECT_EQ(network->lastNetworkReachability(), NetworkReachability::NotReachable);

    engine::Application::SetInternetReachability(NetworkReachability::ViaCarrierDataNetwork);
    h.StepSeconds(2);
    engine::Application::SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
    h.StepSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"disconnected", "connected", "connected"}))
        << "a change between carrier and local network raises connected again";
    EXPECT_TRUE(h.log.Contains("Changed to: ReachableViaCarrierDataNetwork"));

    engine::Time::setTimeScale(0);
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    h.StepSeconds(10);
    EXPECT_EQ(events.size(), 3u) << "the poll waits on game time";
}
