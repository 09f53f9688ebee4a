// The toy phone's icons and mode switch under a finger: numbers said once at a time, numbers outside
// 0 to 9, taps on the knob and rail while it slides, a drag of the knob, releases the switch ignores,
// the first-play tutorial and the idle reminder in Numbers mode.
#include "games/smartphone/SmartphoneTestScene.hpp"
#include "shell/game/InGameUIManager.hpp"

namespace Tumblewick::Games::Smartphone::test {
namespace {

using engine::Input;

struct SmartphoneManagerTest : SmartphoneScene {};

TEST_F(SmartphoneManagerTest, ANumberIconSaysItsNumberOnceAtATimeWhileOtherIconsStillSpeak) {
    Build();
    SwitchMode();
    ASSERT_EQ(game->GameMode, Smartphone_GameMode::Numbers);
    Smartphone_AppButton* two = Icon("Call");
    ASSERT_EQ(two->_number, 2);
    h.Tap("App_Call");
    EXPECT_TRUE(two->soundCoolingDown());
    EXPECT_FALSE(game->_anyAppIsOpen) << "Numbers mode opens no app";
    h.StepSeconds(0.1f);
    const int particles = two->_numberParticles->particleCount();
    EXPECT_GT(particles, 0);
    for (const auto& p : two->_numberParticles->particles())
        EXPECT_EQ(p.sprite.get(), two->_numberParticles->textureSheetAnimation.sprites[2].get())
            << "the number 2";
    h.Tap("App_Call");
    EXPECT_EQ(two->_numberParticles->particleCount(), particles) << "no new burst while the number is said";
    h.Tap("App_Clock");
    EXPECT_TRUE(Icon("Clock")->soundCoolingDown()) << "another icon speaks at the same time";
    EXPECT_TRUE(h.StepUntil([&] { return !two->soundCoolingDown(); }, 3)) << "free again after the clip";
}

TEST_F(SmartphoneManagerTest, InNumbersModeANumberOutsideZeroToNineOpensItsAppAndGoesBackToApps) {
    for (int number : {10, -1}) {
        SCOPED_TRACE(number);
        Build(false, [number] { Icon("Clock")->_number = number; });
        SwitchMode();
        h.Tap("App_Clock");
        EXPECT_TRUE(game->_anyAppIsOpen);
        EXPECT_TRUE(knob->IsToggling);
        EXPECT_FALSE(Icon("Clock")->soundCoolingDown()) << "nothing said";
        ASSERT_TRUE(h.StepUntil([&] { return !knob->IsToggling; }, 1));
        EXPECT_EQ(game->GameMode, Smartphone_GameMode::Apps);
        EXPECT_FLOAT_EQ(KnobX(), EndX("AppsEnd"));
        EXPECT_TRUE(WaitForAppsClosed());
    }
}

TEST_F(SmartphoneManagerTest, TapsOnTheKnobOrTheRailWhileItSlidesDoNothing) {
    Build();
    for (const char* second : {"ModeKnob", "ModeRail"}) {
        SCOPED_TRACE(second);
        const Smartphone_GameMode before = game->GameMode;
        h.Tap("ModeKnob");
        ASSERT_TRUE(knob->IsToggling);
        // The rail's centre is clear of the knob, which rests at an end.
        engine::Vec2 at = std::string(second) == "ModeRail" ? Centre("ModeRail") : Centre("ModeKnob");
        h.Tap(at.x, at.y);
        ASSERT_TRUE(h.StepUntil([&] { return !knob->IsToggling; }, 1));
        h.StepSeconds(0.3f);
        EXPECT_NE(game->GameMode, before) << "one switch, not two";
        EXPECT_FLOAT_EQ(KnobX(),
                        EndX(game->GameMode == Smartphone_GameMode::Numbers ? "NumbersEnd" : "AppsEnd"));
    }
    // Resting again, the rail flips the switch.
    const Smartphone_GameMode before = game->GameMode;
    engine::Vec2 rail = Centre("ModeRail");
    h.Tap(rail.x, rail.y);
    ASSERT_TRUE(h.StepUntil([&] { return !knob->IsToggling; }, 1));
    EXPECT_NE(game->GameMode, before);
}

TEST_F(SmartphoneManagerTest, DraggingTheKnobHalfwayAndLettingGoOverItSlidesItOnToTheOtherMode) {
    Build();
    const float right = EndX("AppsEnd"), left = EndX("NumbersEnd");
    engine::Vec2 at = Centre("ModeKnob");
    Input::InjectPointerDown(Input::kScripted, at);
    h.Step();
    for (int i = 0; i < 10; ++i) {
        at.x -= (right - left) / 20;
        Input::InjectPointerMove(Input::kScripted, at);
        h.Step();
    }
    EXPECT_NEAR(KnobX(), (right + left) / 2, 2) << "the knob follows the finger";
    EXPECT_EQ(game->GameMode, Smartphone_GameMode::Apps);
    Input::InjectPointerUp(Input::kScripted, at);
    h.Step();
    EXPECT_FALSE(knob->IsFollowingPointer());
    ASSERT_TRUE(h.StepUntil([&] { return !knob->IsToggling; }, 1));
    EXPECT_EQ(game->GameMode, Smartphone_GameMode::Numbers);
    EXPECT_FLOAT_EQ(KnobX(), left);
    // The finger far past the end only takes the knob to the end.
    Input::InjectPointerDown(Input::kScripted, Centre("ModeKnob"));
    h.Step();
    Input::InjectPointerMove(Input::kScripted, {Centre("ModeKnob").x - 400, at.y});
    h.Step(2);
    EXPECT_FLOAT_EQ(KnobX(), left);
    Input::InjectPointerUp(Input::kScripted, {Centre("ModeKnob").x - 400, at.y});
    h.Step();
}

TEST_F(SmartphoneManagerTest, EveryReleaseEndsTheKnobsFollowAlsoOneTheSwitchIgnores) {
    struct Case {
        const char* why;
        std::function<void(SmartphoneManagerTest&)> ignoreReleases;
    };
    for (const Case& c :
         {Case{"an app opened by another finger", [](auto& t) { t.game->SetInputEnabled(false); }},
          Case{"the switch locked", [](auto& t) { t.game->CanChangeGameMode = false; }},
          Case{"a rail tap set it sliding", [](auto& t) { t.knob->ToggleGameMode(); }}}) {
        SCOPED_TRACE(c.why);
        Build();
        engine::Vec2 at = Centre("ModeKnob");
        Input::InjectPointerDown(Input::kScripted, at);
        h.Step();
        ASSERT_TRUE(knob->IsFollowingPointer());
        c.ignoreReleases(*this);
        Input::InjectPointerUp(Input::kScripted, at);
        h.Step();
        EXPECT_FALSE(knob->IsFollowingPointer());
        h.StepSeconds(0.4f);
        const float rested = KnobX();
        // A later touch elsewhere on the screen leaves the knob where it is.
        Input::InjectPointerDown(Input::kScripted, {200, 400});
        h.Step();
        Input::InjectPointerMove(Input::kScripted, {260, 420});
        h.Step(3);
        EXPECT_FLOAT_EQ(KnobX(), rested);
        Input::InjectPointerUp(Input::kScripted, {260, 420});
        h.Step();
    }
}

TEST_F(SmartphoneManagerTest, TheFirstPlayOpensTheAppsPointedAtThenMovesTheSwitchAndIsStored) {
    Build(true);
    ASSERT_TRUE(game->inFirstTutorial());
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 0.5f);
    for (int app = 0; app < game->_appsNeededToOpenInFirstTutorial; ++app) {
        SCOPED_TRACE(app);
        ASSERT_TRUE(h.StepUntil([&] { return hand->IsShowing(); }, 2));
        EXPECT_TRUE(game->IsInTutorialRoutine);
        Smartphone_AppButton* pointed = game->nextTutorialAppButton();
        ASSERT_NE(pointed, nullptr);
        EXPECT_EQ(hand->transform()->position(), pointed->transform()->position());
        // The switch stays locked while the apps are to be opened.
        h.Tap("ModeKnob");
        h.StepSeconds(0.3f);
        EXPECT_EQ(game->GameMode, Smartphone_GameMode::Apps);
        ASSERT_TRUE(h.Tap(pointed->name()));
        EXPECT_TRUE(game->_anyAppIsOpen);
        ASSERT_TRUE(WaitForAppsClosed());
    }
    ASSERT_TRUE(h.StepUntil([&] { return hand->IsShowing(); }, 2));
    EXPECT_EQ(hand->transform()->position(), knob->transform()->position()) << "now the switch";
    EXPECT_EQ(engine::Prefs::GetInt("SMARTPHONE_TUTORIAL_COMPLETED"), 0);
    SwitchMode();
    h.Step();
    EXPECT_EQ(engine::Prefs::GetInt("SMARTPHONE_TUTORIAL_COMPLETED"), 1);
    EXPECT_FALSE(game->inFirstTutorial());
    EXPECT_FALSE(game->IsInTutorialRoutine);
}

TEST_F(SmartphoneManagerTest, AnIdleReminderInNumbersModePointsAtTheSwitchAndThenAtAnIcon) {
    Build();
    SwitchMode();
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    ASSERT_TRUE(
        h.StepUntil([&] { return hand->IsShowing(); }, game->_timeWithoutInteractionToRemindTutorial + 2));
    EXPECT_EQ(hand->transform()->position(), knob->transform()->position());
    EXPECT_TRUE(game->IsInTutorialRoutine);
    SwitchMode();
    ASSERT_TRUE(h.StepUntil([&] { return game->nextTutorialAppButton() && hand->IsShowing(); }, 2));
    EXPECT_EQ(hand->transform()->position(), game->nextTutorialAppButton()->transform()->position());
    EXPECT_FALSE(game->CanChangeGameMode) << "the app tutorial locks the switch until an app has opened";
}

}  // namespace
}  // namespace Tumblewick::Games::Smartphone::test
