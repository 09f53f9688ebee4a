/*
 * Runs the start-up scene on a stepped clock and checks when, and under which cover, the menu load
 * begins. The fixture builds the services in Boot, opens the start-up scene as index 1 and counts
 * time in seconds from there. A listener on the scene loader records the moment of the menu load,
 * while StepTo samples the consent form's release after each step. The last test uses its own
 * smaller scene list, with no consent or transition service.
 */
#include "shell/startup/SystemsLoaderSceneManager.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "ads/consent/ConsentManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "services/localization/Localization.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "shell/menu/MainMenuScene.hpp"
#include "shell/startup/SystemsLoaderScene.hpp"
#include "shell/testing/AudioScene.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

using engine::GameObject;
using namespace Tumblewick;

namespace {
// The app's order of scenes after the splash: the start-up scene at index 1, the loading scene and the
// menu; the app-wide services live on a kept object made by the first scene.
struct StartUp : ::testing::Test {
    engine::test::Harness h;
    test::ContentRoots roots;
    Quenzibo::ConsentManager* consent = nullptr;
    SceneTransitioner* transitioner = nullptr;
    float opened = 0;  // real time the start-up scene opened
    std::optional<float> consentFormReleased, menuLoadStarted;
    bool menuLoadCovered = false;

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        engine::SceneManager::SetBuildList({
            {"Boot",
             [this] {
                 GameObject* services = GameObject::Create("Services");
                 GameObject::DontDestroyOnLoad(services);
                 services->AddComponent<Quenzibo::SceneLoader>();
                 services->AddComponent<Quenzibo::Localization>()->_languages = {
                     engine::SystemLanguage::English};
                 consent = services->AddComponent<Quenzibo::ConsentManager>();
                 consent->_initializeOnStart = false;  // passes when the test says
                 transitioner = BuildSceneTransitioner(GameObject::Create("SceneTransitioner", services));
             }},
            {kSystemsLoaderSceneName, BuildSystemsLoaderScene},
            {"LoadingScene", [] {}},
            {Menu::kMainMenuSceneName, [] { GameObject::Create("Menu"); }},
        });
        // Boot has to be built before the listener is added: its builder creates the SceneLoader
        // that Instance() returns and fills in consent and transitioner.
        engine::SceneManager::LoadScene(0);
        h.Step();
        // The cover is examined inside the notice, so the test sees it as it stands when the load
        // begins. A cover still sliding in would have an anchored position other than zero.
        Quenzibo::SceneLoader::Instance()->OnSceneChange.Add([this](std::string, std::string next) {
            if (next != Menu::kMainMenuSceneName) return;
            menuLoadStarted = Now();
            auto* cover = transitioner->currentAnimation();
            menuLoadCovered =
                cover == transitioner->_transitions.front().get() && cover->gameObject()->activeSelf() &&
                engine::RectTransform::Of(cover->gameObject())->anchoredPosition() == engine::Vec2{};
        });
        engine::SceneManager::LoadScene(1);  // as the splash does
        opened = engine::Time::realtimeSinceStartup();
    }
    float Now() const { return engine::Time::realtimeSinceStartup() - opened; }
    // Steps to `seconds` after the start-up scene opened, noting when the consent form was released.
    void StepTo(float seconds) {
        // The millisecond of slack absorbs rounding in the float clock: at 2.2999 a wait for 2.3
        // ends instead of taking one more step.
        while (Now() < seconds - 0.001f) {
            h.Step();
            // Only the first sighting is kept. It can come up to one step late, which the
            // tolerance of 0.05 in the test has to cover.
            if (!consentFormReleased && consent->allowToShowConsentForm()) consentFormReleased = Now();
        }
    }
};
}  // namespace

TEST_F(StartUp, ConsentPassingAt2Point3SecondsOpensTheMenuAtTheCheckAt3Seconds) {
    StepTo(2.3f);
    ASSERT_TRUE(consentFormReleased);
    EXPECT_NEAR(*consentFormReleased, 1, 0.05) << "the form is released after the first second";
    EXPECT_FALSE(menuLoadStarted) << "consent has not passed yet";
    // 2.3 lies between the checks at 2 and 3, so the pass waits 0.7 seconds to be noticed; 2.9 and
    // 3.2 bracket that check.
    consent->ConsentProcessEnd(true);
    StepTo(2.9f);
    EXPECT_FALSE(menuLoadStarted) << "checks come once a second";
    StepTo(3.2f);
    ASSERT_TRUE(menuLoadStarted);
    EXPECT_NEAR(*menuLoadStarted, 3, 0.05);
    EXPECT_TRUE(menuLoadCovered) << "under the first cover, already in place";
    // The load starts partway through the transition, so the active scene is read only after the
    // cover has gone.
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Menu::kMainMenuSceneName);
    EXPECT_TRUE(h.Find("Menu"));
}

TEST_F(StartUp, ConsentThatNeverPassesOpensTheMenuFiveSecondsAfterTheFirstCheck) {
    // The first check comes at 1 second and the wait lasts 5 more, so 5.9 and 6.2 fall on either
    // side of the expected 6.
    StepTo(5.9f);
    EXPECT_FALSE(menuLoadStarted);
    StepTo(6.2f);
    ASSERT_TRUE(menuLoadStarted);
    EXPECT_NEAR(*menuLoadStarted, 6, 0.05);
    EXPECT_TRUE(menuLoadCovered);
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Menu::kMainMenuSceneName);
}

TEST(SystemsLoaderSceneManager, WithoutConsentOrCoversTheMenuStillOpens) {
    engine::test::Harness h;
    engine::SceneManager::SetBuildList({
        {"Boot",
         [] {
             GameObject* services = GameObject::Create("Services");
             GameObject::DontDestroyOnLoad(services);
             services->AddComponent<Quenzibo::SceneLoader>();
         }},
        {kSystemsLoaderSceneName, [] { GameObject::Create("m")->AddComponent<SystemsLoaderSceneManager>(); }},
        {"LoadingScene", [] {}},
        {"MainMenu", [] {}},
    });
    engine::SceneManager::LoadScene(0);
    h.Step();
    engine::SceneManager::LoadScene(1);
    // With no transitioner whose flag could be polled, the active scene's name tells when the menu
    // is open.
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu"; }, 10));
    EXPECT_TRUE(h.log.Contains("[SystemsLoaderSceneManager.StartUp] no ConsentManager"));
    EXPECT_TRUE(h.log.Contains("[SystemsLoaderSceneManager.OpenMenu] no SceneTransitioner"));
}
