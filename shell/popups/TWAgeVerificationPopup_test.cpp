/*
 * Drives the parental gate as built for scenes, through simulated taps and stepped time. Each test
 * asks for access with a callback that counts its runs, then passes, fails, closes or outwaits the
 * gate. The popup's own state and the card's animation are checked apart, since the popup closes
 * at once while the card is still shrinking.
 */
#include "shell/popups/TWAgeVerificationPopup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "services/popups/Popup.hpp"
#include "services/testing/PopupRig.hpp"
#include "shell/popups/TWAgeVerificationPopupTemplate.hpp"
#include "shell/testing/AudioScene.hpp"

using engine::GameObject;
using Quenzibo::AgeVerification;
using Tumblewick::TWAgeVerificationPopup;

namespace {

struct SkinnedGate : ::testing::Test {
    engine::test::Harness h;
    Tumblewick::test::ContentRoots roots;
    Quenzibo::test::PopupRig rig;
    Tumblewick::TWAudioManager* audio = nullptr;
    TWAgeVerificationPopup* gate = nullptr;
    int ran = 0;

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        // Pins the year to 2026 (tm_year counts from 1900), so the border between the tests' years
        // stays put: 2008 makes 18 and passes, 2009 makes 17 and fails.
        engine::Time::SetLocalNowSource([] {
            std::tm now{};
            now.tm_year = 2026 - 1900;
            return now;
        });
        h.BuildScene([&] {
            rig.AddManager();
            audio = Tumblewick::test::BuildAudioServices();
            gate = Tumblewick::BuildParentalGate(GameObject::Create("Menu"));
        });
        h.Step();
    }
    // The time source outlives the fixture, so it is reset to keep the pinned year out of other
    // tests.
    void TearDown() override { engine::Time::SetLocalNowSource(nullptr); }
    Quenzibo::Popup* popup() const { return gate->popup(); }
    bool CardShows() const { return gate->_popupAnimations->gameObject()->activeSelf(); }
    void Ask() {
        ASSERT_TRUE(AgeVerification::RequestAccess(gate, [this] { ++ran; }));
    }
    // Taps the buttons by the names DigitButton gives them, "Digit2" for '2'. A failed ASSERT here
    // ends only this helper, not the calling test.
    void Type(const std::string& digits) {
        for (char c : digits) ASSERT_TRUE(h.Tap("Digit" + std::string(1, c)));
    }
};

}  // namespace

TEST_F(SkinnedGate, OpensAnimatedWithItsDigitsLaidOutAndSpeaksItsPrompt) {
    ASSERT_EQ(AgeVerification::Instance(), gate);
    Ask();
    EXPECT_TRUE(popup()->isOpen());
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(CardShows());
    // Exactly ten cells means that no row is left partly empty.
    EXPECT_EQ(gate->_gridFitter->columns() * gate->_gridFitter->rows(), 10);
    EXPECT_EQ(gate->_gridFitter->columns(), 5) << "two rows of five big buttons";
    EXPECT_TRUE(std::any_of(audio->_sfxPitchedJukes.begin(), audio->_sfxPitchedJukes.end(), [](auto& juke) {
        return juke->isPlaying();
    })) << "the spoken 'ask a grown-up' prompt";
    // A second outlasts the opening animation of 0.35 s.
    h.StepSeconds(1);

    Type("2008");
    // The fourth digit settles the entry by itself; there is no confirm button.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(popup()->isOpen());
    EXPECT_TRUE(gate->IsOpen()) << "the card is still shrinking away";
    h.StepSeconds(1);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_FALSE(CardShows());
}

TEST_F(SkinnedGate, AWrongYearShakesTheField) {
    Ask();
    h.StepSeconds(1);
    Type("2009");
    // One step starts the shake, and the check falls within its 0.45 s; the full second further
    // down outlasts it.
    h.Step();
    EXPECT_TRUE(gate->shakeAnimator->GetCurrentAnimatorStateInfo().IsName("Shake"));
    EXPECT_EQ(gate->solution->text, "");
    h.StepSeconds(1);
    EXPECT_TRUE(gate->shakeAnimator->GetCurrentAnimatorStateInfo().IsName("Still"));
    EXPECT_EQ(ran, 0);
}

TEST_F(SkinnedGate, ClosesItselfAfterAMinuteWithoutAnyTouchAndDropsTheAction) {
    Ask();
    h.StepSeconds(50);
    ASSERT_TRUE(h.Tap("Prompt"));  // a touch that does nothing still counts
    // At about 109 s only 59 have passed since the touch; two more seconds bring the idle time to
    // 61, over the limit of 60.
    h.StepSeconds(59);
    EXPECT_TRUE(popup()->isOpen()) << "the touch started the minute again";
    h.StepSeconds(2);
    EXPECT_FALSE(popup()->isOpen());
    h.StepSeconds(1);
    EXPECT_FALSE(CardShows());

    // The dropped action never runs, even when the gate passes later for someone else.
    int other = 0;
    ASSERT_TRUE(AgeVerification::RequestAccess(gate, [&] { ++other; }));
    h.StepSeconds(1);
    Type("1990");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(ran, 0);
}

TEST_F(SkinnedGate, ItsCloseButtonClosesTheGateAndIsHarmlessOnceTheGateIsGone) {
    Ask();
    h.StepSeconds(1);
    ASSERT_TRUE(h.Tap("ParentalGateCardClose"));
    EXPECT_FALSE(popup()->isOpen());
    h.StepSeconds(1);
    int other = 0;
    ASSERT_TRUE(AgeVerification::RequestAccess(gate, [&] { ++other; }));
    h.StepSeconds(1);
    Type("1990");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(ran, 0) << "closing dropped the first action";

    Ask();
    h.StepSeconds(1);
    // Destroys the gate component alone. The card and its close button remain, so the button can
    // still be tapped.
    engine::Object::Destroy(gate);
    h.Step();
    EXPECT_EQ(AgeVerification::Instance(), nullptr);
    // Compares the log count before and after the tap, as the earlier closes are in the log too.
    int closes = h.log.Count("[Popup.Close]");
    ASSERT_TRUE(h.Tap("ParentalGateCardClose"));  // no gate to read a popup from: nothing happens
    EXPECT_EQ(h.log.Count("[Popup.Close]"), closes);
}
