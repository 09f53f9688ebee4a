// The menu's small controls: the music switch with its animation, the language scroll and the exit
// popup's button.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "services/localization/Localization.hpp"
#include "services/testing/AudioRig.hpp"
#include "shell/menu/Menu_ExitPopup.hpp"
#include "shell/menu/Menu_LanguageScroll.hpp"
#include "shell/menu/Menu_ToggleMusicButton.hpp"

namespace Tumblewick::Menu {
namespace {

using engine::Color;
using engine::GameObject;
using L = engine::SystemLanguage;

// Build may run more than once in a test: each run makes a new scene and replaces both pointers,
// while the stored music setting carries over.
struct MusicSwitchTest : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::AudioManager* audio = nullptr;
    Menu_ToggleMusicButton* toggle = nullptr;

    void Build() {
        h.BuildScene([&] {
            audio = Quenzibo::test::AudioRig().Build({});
            GameObject* canvas = engine::test::MakeCanvas();
            GameObject* button = engine::test::MakeRect("MusicButton", canvas, {100, 100, 200, 200});
            toggle = button->AddComponent<Menu_ToggleMusicButton>();
            toggle->_button = button->AddComponent<engine::Button>();
            toggle->_onIconRect = engine::RectTransform::Of(engine::CreateUIObject("On", button));
            toggle->_offIconRect = engine::RectTransform::Of(engine::CreateUIObject("Off", button));
            // Fetched rather than added, because MakeRect already gives the button its image.
            toggle->_bodyImage = button->GetComponent<engine::Image>();
            toggle->_onBodyColor = Color::Hex(0x34C759);
            toggle->_offBodyColor = Color::Hex(0x9E9E9E);
        });
        // One frame for the switch to start and set its icons before a test reads them.
        h.Step();
    }
    // An icon is shown at scale 1 and hidden at scale 0; x alone is read for the whole scale.
    float OnScale() const { return toggle->_onIconRect->localScale().x; }
    float OffScale() const { return toggle->_offIconRect->localScale().x; }
};

TEST_F(MusicSwitchTest, StartsFromTheStoredStateAndSwitchesAtOnce) {
    Build();
    EXPECT_TRUE(audio->musicEnabled());
    // Compared exactly, since the starting state is set with no animation; after a tap the scales
    // are only near their ends.
    EXPECT_EQ(OnScale(), 1);
    EXPECT_EQ(OffScale(), 0);
    ASSERT_TRUE(h.Tap("MusicButton"));
    EXPECT_FALSE(audio->musicEnabled());  // the switch first, the visuals follow
    EXPECT_TRUE(toggle->IsAnimating());
    // Long enough for the whole animation, so what follows checks its end state.
    h.StepSeconds(0.6f);
    EXPECT_NEAR(OnScale(), 0, 1e-4f);
    EXPECT_NEAR(OffScale(), 1, 1e-4f);
    EXPECT_EQ(toggle->_bodyImage->color, Color::Hex(0x9E9E9E));
    EXPECT_NEAR(toggle->transform()->localScale().x, 1, 1e-4f);

    // Off is remembered: a new menu starts with the off icon.
    Build();
    EXPECT_FALSE(audio->musicEnabled());
    EXPECT_EQ(OnScale(), 0);
    EXPECT_EQ(OffScale(), 1);
}

// The second tap comes 0.1 s after the first, well inside the 0.6 s allowed for an animation. On,
// off and on again must leave the on icon, the on colour and a button at its normal size, with
// nothing left over from the cut-off first run.
TEST_F(MusicSwitchTest, TwoQuickTapsFinishTheFirstAndAnimateBack) {
    Build();
    ASSERT_TRUE(h.Tap("MusicButton"));
    h.StepSeconds(0.1f);
    ASSERT_TRUE(h.Tap("MusicButton"));
    EXPECT_TRUE(audio->musicEnabled());
    h.StepSeconds(0.6f);
    EXPECT_NEAR(OnScale(), 1, 1e-4f);
    EXPECT_NEAR(OffScale(), 0, 1e-4f);
    // The colour is reached by blending, so its channels are compared with a tolerance.
    EXPECT_NEAR(toggle->_bodyImage->color.r, Color::Hex(0x34C759).r, 1e-4f);
    EXPECT_NEAR(toggle->_bodyImage->color.g, Color::Hex(0x34C759).g, 1e-4f);
    EXPECT_NEAR(toggle->transform()->localScale().x, 1, 1e-4f);
}

// The service knows the same four languages in each test, while the labels are the test's choice,
// so the current language can be one that has no label.
struct LanguageScrollTest : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::Localization* texts = nullptr;
    engine::ScrollSnap* snap = nullptr;

    void Build(L current, std::vector<L> labels) {
        // The size is fixed before the scene is built because the drags use screen coordinates:
        // the view covers x 100 to 400 and y 100 to 300.
        engine::Screen::SetSize(800, 600);
        h.BuildScene([&] {
            texts = GameObject::Create("Localization")->AddComponent<Quenzibo::Localization>();
            texts->_languages = {L::English, L::Spanish, L::French, L::German};
            GameObject* view =
                engine::test::MakeRect("View", engine::test::MakeCanvas(), {100, 100, 300, 200});
            GameObject* content = engine::CreateUIObject("Content", view);
            view->AddComponent<engine::ScrollRect>()->content = engine::RectTransform::Of(content);
            snap = view->AddComponent<engine::ScrollSnap>();
            snap->hardSnap = true;
            auto* scroll = view->AddComponent<Menu_LanguageScroll>();
            scroll->_scrollSnap = snap;
            for (L language : labels) {
                // Each label is 300 by 200, the size of the view, so one label fills it.
                auto* label =
                    engine::CreateUIObject(engine::SystemLanguageName(language), content, {300, 200})
                        ->AddComponent<Menu_LanguageText>();
                label->Language = language;
                // Added in the order of the content's children, so a label's place in the list is
                // also its panel number.
                scroll->_languageTexts.push_back(label);
            }
        });
        // Set before the first step, so the scroll already finds this language when it starts.
        texts->SetLanguage(current);
        h.Step(3);
    }
};

TEST_F(LanguageScrollTest, StartsOnTheCurrentLanguageAndSetsEveryLanguageItSettlesOn) {
    Build(L::French, {L::English, L::Spanish, L::French, L::German});
    EXPECT_EQ(snap->targetPanel(), 2);
    EXPECT_EQ(texts->language(), L::French);
    // The drag covers 130 of a label's 300 units, less than half, and still has to move on by one:
    // from panel 2 to panel 3.
    h.Drag(250, 200, 120, 200, 0.3f);  // a swipe to the next label
    h.StepSeconds(2);
    EXPECT_EQ(snap->targetPanel(), 3);
    EXPECT_EQ(texts->language(), L::German);
    h.Drag(120, 200, 250, 200, 0.3f);
    h.StepSeconds(2);
    EXPECT_EQ(texts->language(), L::French);
}

// German is one of the service's languages and only its label is absent, so the scroll warns and
// falls back to panel 0.
TEST_F(LanguageScrollTest, ALanguageWithoutALabelStartsOnTheFirstLabel) {
    Build(L::German, {L::English, L::Spanish});
    EXPECT_TRUE(h.log.Contains("WARNING! Missing German in Language Texts list in Language Scroll."));
    EXPECT_EQ(snap->targetPanel(), 0);
    h.StepSeconds(1);
    EXPECT_EQ(texts->language(), L::English);  // centring the first label sets its language
}

TEST(MenuExitPopup, ItsButtonQuits) {
    engine::test::Harness h;
    h.BuildScene([] {
        GameObject* canvas = engine::test::MakeCanvas();
        auto* popup = engine::CreateUIObject("ExitPopup", canvas)->AddComponent<Menu_ExitPopup>();
        popup->_popupAnimations = popup->gameObject()->AddComponent<PopupAnimations>();
        GameObject* button = engine::test::MakeRect("ExitButton", canvas, {0, 0, 200, 100});
        // Set after the popup component was added, though its Awake hooks the button up: this
        // relies on Awake waiting until the builder has returned.
        popup->_exitButton = button->AddComponent<engine::Button>();
    });
    h.Step();
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(h.Tap("ExitButton"));
    // Read straight after the tap with no step between, so quitting may not wait for a closing
    // animation.
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace Tumblewick::Menu
