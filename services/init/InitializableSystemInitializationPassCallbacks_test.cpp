/*
 * Exercises the gate with two hand-driven systems and records when each config's callbacks come.
 * Build only sets up the scene; the test itself starts, passes and fails the attempts, and the
 * gate begins at the first Step. The expected times follow from its default check interval of one
 * second.
 */
#include "services/init/InitializableSystemInitializationPassCallbacks.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "services/testing/ScriptedSystem.hpp"

using namespace Quenzibo;
using Quenzibo::test::ScriptedSystem;
using Gate = InitializableSystemInitializationPassCallbacks;

namespace {
struct GateTest : ::testing::Test {
    engine::test::Harness h;
    ScriptedSystem* a = nullptr;
    ScriptedSystem* b = nullptr;
    Gate* gate = nullptr;
    std::vector<float> raised;  // real time of each config's callbacks, by config

    // Builds A and B (started by the test, never ending an attempt on their own) and a gate of the
    // given configs: per config, the systems (0 is A, 1 is B) and their time-outs.
    void Build(std::vector<std::pair<std::vector<int>, std::vector<float>>> configs) {
        h.BuildScene([&] {
            a = engine::GameObject::Create("A")->AddComponent<ScriptedSystem>();
            b = engine::GameObject::Create("B")->AddComponent<ScriptedSystem>();
            a->_initializeOnStart = b->_initializeOnStart = false;
            gate = engine::GameObject::Create("gate")->AddComponent<Gate>();
            // -1 marks a config whose callbacks have not come yet.
            raised.assign(configs.size(), -1);
            for (std::size_t i = 0; i < configs.size(); ++i) {
                Gate::Config config;
                for (int s : configs[i].first) config.systems.emplace_back(s == 0 ? a : b);
                config.timeouts = configs[i].second;
                config.callbacks.Add([this, i] { raised[i] = engine::Time::realtimeSinceStartup(); });
                gate->configs.push_back(std::move(config));
            }
        });
    }
};
}  // namespace

TEST_F(GateTest, WaitsForEachSystemInTurnAndTheSecondTimeOutCountsFromItsOwnWait) {
    Build({{{0, 1}, {-1, 3}}});
    a->StartInitialization();
    b->StartInitialization();
    h.Step();  // the gate starts: A's wait checks now and then every second
    h.StepSeconds(4.5f);
    // The first retry comes 2 s after this fail, so the check at 5 s still finds FAIL and not the
    // PENDING of a new attempt.
    a->Fail();  // seen at A's check at 5 s
    // Reaches about 7.9 s, just short of B's check at 8 s; the next step crosses it.
    h.StepSeconds(3.4f);
    EXPECT_LT(raised[0], 0) << "B's three seconds began at 5 s";
    h.StepSeconds(0.2f);
    EXPECT_NEAR(raised[0], 8, 0.05f) << "raised however B's wait ended (here: its time-out)";
}

TEST_F(GateTest, AConfigWhoseSystemsPassedRaisesItsCallbacksInTheFrameTheGateStarts) {
    // Both systems pass before the gate starts, so each wait is over at its first check and costs
    // no frame.
    Build({{{0, 1}, {0, 5}}});
    a->StartInitialization();
    a->Pass();
    b->StartInitialization();
    b->Pass();
    const auto frame = engine::Time::frameCount();
    float before = engine::Time::realtimeSinceStartup();
    h.Step();
    EXPECT_EQ(engine::Time::frameCount(), frame + 1);
    EXPECT_GT(raised[0], before);
}

TEST_F(GateTest, ConfigsRunSideBySideAndAZeroTimeOutWaitsForAPassForever) {
    // Two of the three configs watch B: one gives up after 2 s, the other holds out for a pass or
    // fail.
    Build({{{0}, {0}}, {{1}, {2}}, {{1}, {-1}}});
    a->StartInitialization();
    b->StartInitialization();
    h.Step();
    h.StepSeconds(60);
    EXPECT_LT(raised[0], 0) << "A never passes";
    EXPECT_NEAR(raised[1], 2 + engine::test::Harness::kDelta, 0.05f);
    EXPECT_LT(raised[2], 0) << "B neither passes nor fails";
    a->Pass();
    b->Fail();
    // Slightly more than one check interval, so each waiting routine looks at least once more.
    h.StepSeconds(1.1f);
    EXPECT_GT(raised[0], 60);
    EXPECT_GT(raised[2], 60);
}

TEST_F(GateTest, AMissingSystemIsSkippedAndAMissingTimeOutWaitsForPassOrFail) {
    Build({{{0, 1}, {0}}});
    b->StartInitialization();
    // Moves A and B to places 1 and 2, with time-outs {0, 0} after the next line: the empty handle
    // is skipped, A waits for a pass, and B has no entry.
    gate->configs[0].systems.insert(gate->configs[0].systems.begin(), engine::Handle<InitializableSystem>());
    gate->configs[0].timeouts.insert(gate->configs[0].timeouts.begin(), 0.0f);
    h.Step();
    EXPECT_TRUE(h.log.Contains("system 0 is missing; not waited for"));
    a->Pass();
    // B's message is logged only when the loop reaches it, so the gate must first see A's pass.
    h.StepSeconds(1.1f);
    EXPECT_TRUE(h.log.Contains("no time-out for system 2; waiting for its pass or fail"));
    EXPECT_LT(raised[0], 0);
    b->Fail();
    h.StepSeconds(1.1f);
    EXPECT_GT(raised[0], 0);
}
