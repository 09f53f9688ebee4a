/*
 * Drives asynchronous scene loads through the test harness, stepping frames and checking progress,
 * activation, events and which objects exist. The fixture sets a build list of two scenes, each
 * creating one root object that the tests can look for.
 */
#include "engine/core/SceneManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct SceneLoading : ::testing::Test {
    test::Harness h;
    std::vector<std::string> loaded, changed;
    void SetUp() override {
        SceneManager::SetBuildList({{"Splash", [] { GameObject::Create("SplashRoot"); }},
                                    {"Menu", [] { GameObject::Create("MenuRoot"); }}});
        // Loaded before the handlers are added, so the two lists record just what the test itself
        // triggers.
        SceneManager::LoadScene(0);
        SceneManager::sceneLoaded.Add([this](SceneInfo s, LoadSceneMode) { loaded.push_back(s.name); });
        SceneManager::activeSceneChanged.Add(
            [this](SceneInfo from, SceneInfo to) { changed.push_back(from.name + ">" + to.name); });
    }
};
}  // namespace

TEST_F(SceneLoading, ByNameWithProgressAndActivationHeldAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(op);
    op->setAllowSceneActivation(false);
    // One second outlasts the default load time of 0.2, so it is the withheld permission that
    // keeps progress at 0.9.
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Splash");
    op->setAllowSceneActivation(true);
    // Update asks for the permission again on each call, so a single step is enough to activate.
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
    EXPECT_EQ(changed, std::vector<std::string>{"Splash>Menu"});
    EXPECT_EQ(GameObject::Find("SplashRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoading, ByIndexAndRefusingUnknownScenes) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(h.log.Contains("not in the build list"));
    auto op = SceneManager::LoadSceneAsync(1);
    EXPECT_TRUE(h.StepUntil([&] { return op->isDone(); }, 1));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}
