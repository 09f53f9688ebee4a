/*
 * Drives a button and a toggle with simulated pointer input and checks clicks, tint fades and
 * change notices. The fixture builds a scene with one button whose handler counts into clicks.
 * Fades take time, so the tests step the harness past them before they compare final colours.
 */
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Toggle.hpp"

using namespace engine;

namespace {
struct ButtonTest : ::testing::Test {
    test::Harness h;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
    void SetUp() override {
        Screen::SetSize(800, 600);
        h.BuildScene([this] {
            canvas = test::MakeCanvas();
            // The button spans x 100 to 300 and y 100 to 180, so the pointer positions used below
            // are on it at (150, 140) and off it at (600, 140).
            GameObject* go = test::MakeRect("Play", canvas, {100, 100, 200, 80});
            image = go->GetComponent<Image>();
            image->color = Color::Hex(0x3366ff);
            button = go->AddComponent<Button>();
            button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
            button->colors.disabledColor = Color(1, 1, 1, 0.25f);
            button->onClick.Add([this] { ++clicks; });
        });
        h.Step();
    }
};

// Compares each channel with a tolerance, since fades and multiplied tints give rounded floats.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3);
    EXPECT_NEAR(actual.g, expected.g, 1e-3);
    EXPECT_NEAR(actual.b, expected.b, 1e-3);
    EXPECT_NEAR(actual.a, expected.a, 1e-3);
}
}  // namespace

TEST_F(ButtonTest, ATapClicksOnlyWhileInteractable) {
    EXPECT_TRUE(h.Tap("Play"));
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    h.Tap("Play");
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button itself is interactable again by now, so it is the group on the parent canvas that
    // stops the next tap.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    h.Tap("Play");
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    h.Tap("Play");
    EXPECT_EQ(clicks, 2);
    h.Drag(150, 140, 600, 140, 0.2f);  // released away from the button
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TheTintFadesBetweenStatesAndMultipliesTheColour) {
    ExpectColor(image->drawColor(), Color::Hex(0x3366ff));
    Input::InjectPointerDown(Input::kScripted, {150, 140});
    h.Step(3);  // part-way through the 0.1 s fade
    // The tint goes from 1 to 0.5; a value strictly between them shows a fade under way and not a
    // jump.
    EXPECT_GT(image->crossFadeColor().r, 0.5f + 0.01f);
    EXPECT_LT(image->crossFadeColor().r, 1 - 0.01f);
    h.StepSeconds(0.2f);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    ExpectColor(image->drawColor(), Color::Hex(0x3366ff) * Color(0.5f, 0.5f, 0.5f, 1));

    Input::InjectPointerMove(Input::kScripted, {600, 140});  // held, but off the button
    h.StepSeconds(0.2f);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    // Coming back needs no new press: the pointer was never released, so the button returns to
    // Pressed.
    Input::InjectPointerMove(Input::kScripted, {150, 140});
    h.StepSeconds(0.2f);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Input::InjectPointerUp(Input::kScripted, {150, 140});
    h.StepSeconds(0.2f);
    ExpectColor(image->crossFadeColor(), Color::White());

    button->interactable = false;
    h.StepSeconds(0.2f);
    ExpectColor(image->crossFadeColor(), Color(1, 1, 1, 0.25f));
    // The tint multiplies alpha as well, so the disabled 0.25 shows in the drawn colour while red,
    // green and blue stay as they were.
    ExpectColor(image->drawColor(), Color::Hex(0x3366ff, 0.25f));
}

TEST_F(ButtonTest, ATogglesTapFlipsItAndFadesItsCheckMark) {
    GameObject* go = test::MakeRect("Sound", canvas, {400, 100, 50, 50});
    GameObject* check = test::MakeRect("Check", go, {10, 10, 30, 30});
    // The check mark lies over the toggle; taken out of raycasts, it cannot catch a tap meant for
    // the toggle.
    check->GetComponent<Image>()->raycastTarget = false;
    auto* toggle = go->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> values;
    toggle->onValueChanged.Add([&values](bool on) { values.push_back(on); });
    h.Tap("Sound");
    h.StepSeconds(0.2f);
    // The toggle starts on, so the first tap switches it off and its mark fades to alpha 0.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(check->GetComponent<Image>()->drawColor().a, 0);
    h.Tap("Sound");
    toggle->SetIsOnWithoutNotify(true);  // no change, no notice
    toggle->setIsOn(false);
    // One notice for each real change: off by the first tap, on by the second, off by setIsOn.
    EXPECT_EQ(values, (std::vector<bool>{false, true, false}));
}
