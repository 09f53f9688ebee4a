// Settings and the parents' panel open only through the parental gate: a gate closed without passing
// opens nothing, and a later pass opens them once.
#include "shell/menu/Menu_SettingsButton.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "services/testing/GateRig.hpp"
#include "services/testing/PopupRig.hpp"
#include "shell/menu/Menu_Manager.hpp"
#include "shell/menu/Menu_ParentalButton.hpp"

namespace Tumblewick::Menu {
namespace {

using engine::GameObject;

// Builds one scene with the popup manager, the gate, both target popups and the two gated buttons,
// so each test can check that a pass opens the popup asked for and leaves the other closed.
struct GatedButtonsTest : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::test::PopupRig rig;
    Quenzibo::test::GateRig gate;
    AnimatedPopup* settings = nullptr;
    Quenzibo::Popup* parents = nullptr;

    void SetUp() override {
        h.BuildScene([&] {
            rig.AddManager();
            gate.Add(rig);
            // The index -1 and the rectangle go to the rig unchanged; the rectangle is the same
            // for both popups.
            Quenzibo::Popup* plain = rig.AddPopup("Settings", -1, {0, 0, 900, 600});
            // The settings popup is the app's animated kind; a plain popup's object hosts it.
            settings = plain->gameObject()->AddComponent<AnimatedPopup>();
            // IsOpen() reads through this handle and would stay false without it. No tweens are
            // listed, so both durations keep their -1 and opening waits only for the end of the
            // frame.
            settings->_popupAnimations = plain->gameObject()->AddComponent<PopupAnimations>();
            parents = rig.AddPopup("Parents", -1, {0, 0, 900, 600});
            auto* menu = GameObject::Create("Menu")->AddComponent<Menu_Manager>();
            menu->_settingsPopup = settings;
            GameObject* canvas = engine::test::MakeCanvas("Buttons", 50);
            GameObject* gear = engine::test::MakeRect("SettingsButton", canvas, {1100, 600, 120, 120});
            gear->AddComponent<Menu_SettingsButton>()->_button = gear->AddComponent<engine::Button>();
            GameObject* lock = engine::test::MakeRect("ParentsButton", canvas, {950, 600, 120, 120});
            auto* parental = lock->AddComponent<Menu_ParentalButton>();
            // Menu_ParentalButton subscribes to the tap in Awake, so this handle has to be set
            // before Awake runs.
            parental->_button = lock->AddComponent<engine::Button>();
            parental->_parentalPanelPopup = parents;
        });
        h.Step(2);
    }
    // Taps one key object per character, so "1980" taps Digit1, Digit9, Digit8 and Digit0, then
    // gives the gate a second to react. A failed ASSERT_TRUE leaves only this helper, not the
    // calling test.
    void TypeYear(const char* year) {
        for (const char* c = year; *c; ++c) ASSERT_TRUE(h.Tap(std::string("Digit") + *c));
        h.StepSeconds(1);
    }
};

TEST_F(GatedButtonsTest, SettingsOpenOnlyAfterTheGatePasses) {
    ASSERT_TRUE(h.Tap("SettingsButton"));
    h.StepSeconds(1);
    EXPECT_TRUE(gate.gate->popup()->isOpen());
    EXPECT_FALSE(settings->IsOpen());
    gate.gate->popup()->Close();  // closed without passing
    h.StepSeconds(1);
    EXPECT_FALSE(settings->IsOpen());

    // The first request went with the closed gate, so a new tap is needed to ask again.
    ASSERT_TRUE(h.Tap("SettingsButton"));
    h.StepSeconds(1);
    TypeYear("2020");  // a child's year does not pass
    EXPECT_FALSE(settings->IsOpen());
    // Typed without another tap on the button: after a refused year the same gate is still open
    // and takes four new digits.
    TypeYear("1980");
    EXPECT_FALSE(gate.gate->popup()->isOpen());
    EXPECT_TRUE(settings->IsOpen());
}

TEST_F(GatedButtonsTest, ParentsPanelOpensOnlyForTheLaterPass) {
    ASSERT_TRUE(h.Tap("ParentsButton"));
    h.StepSeconds(1);
    gate.gate->popup()->Close();
    h.StepSeconds(1);
    EXPECT_FALSE(parents->isOpen());
    ASSERT_TRUE(h.Tap("ParentsButton"));
    h.StepSeconds(1);
    TypeYear("1980");
    EXPECT_TRUE(parents->isOpen());
    // The pass runs the callback of the button that was tapped, so the settings popup stays
    // closed.
    EXPECT_FALSE(settings->IsOpen());
}

}  // namespace
}  // namespace Tumblewick::Menu
