// The phone's apps: their default timing with the icons off meanwhile, the letters app's round end,
// Z or Zed, the clock's 12-hour time, the animator triggers' draws, the tap cooldown, the shapes app
// closing itself, and missing clips that must never leave a cooldown or a locked phone behind.
#include <set>

#include "engine/core/CultureInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "games/smartphone/SmartphoneTestScene.hpp"
#include "games/smartphone/Smartphone_ABCsApp.hpp"
#include "games/smartphone/Smartphone_AnimatorTriggerApp.hpp"
#include "games/smartphone/Smartphone_CallApp.hpp"
#include "games/smartphone/Smartphone_ClockApp.hpp"
#include "games/smartphone/Smartphone_ShapesApp.hpp"
#include "shell/game/CelebrationManager.hpp"

namespace Tumblewick::Games::Smartphone::test {
namespace {

using engine::SystemLanguage;

// The culture and the time source are global, so the destructor puts them back even after a failed
// assertion. Otherwise one test's Finnish culture or fixed clock would reach the next.
struct SmartphoneAppTest : SmartphoneScene {
    ~SmartphoneAppTest() override {
        engine::CultureInfo::Reset();
        engine::Time::SetLocalNowSource({});
    }
};

// The steps are placed around the default times: fade in done at 0.25 s, fade out from 2.25 s to
// 2.5 s. A change to either default moves these edges and needs new step lengths.
TEST_F(SmartphoneAppTest, AnAppFadesInStaysTwoSecondsAndFadesOutWithTheIconsOffMeanwhile) {
    Build();
    auto* clock = AppOf<Smartphone_ClockApp>("Clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_FLOAT_EQ(clock->_fadeDuration, 0.25f);
    EXPECT_FLOAT_EQ(clock->_timeToClose, 2);
    h.Tap("App_Clock");
    h.Step();
    EXPECT_FALSE(game->InputEnabled()) << "off from the start of the fade in";
    EXPECT_TRUE(clock->_canvasGroup->blocksRaycasts);
    // Just past the 0.25 s of the fade in.
    h.StepSeconds(0.26f);
    EXPECT_FLOAT_EQ(clock->_canvasGroup->alpha, 1);
    // A tap on another icon lands on the open app.
    h.Tap("App_Call");
    // The open panel blocks raycasts, so the tap never gets to the icon below it.
    EXPECT_FALSE(AppOf<Smartphone_CallApp>("Call")->IsOpening());
    h.StepSeconds(1.85f);  // 2.2 s after the tap
    EXPECT_FLOAT_EQ(clock->_canvasGroup->alpha, 1);
    EXPECT_FALSE(game->InputEnabled());
    // Now about 2.35 s after the tap, between the start of the fade out at 2.25 s and its end at
    // 2.5 s.
    h.StepSeconds(0.15f);
    EXPECT_LT(clock->_canvasGroup->alpha, 1) << "fading out";
    EXPECT_FALSE(game->InputEnabled()) << "off to the end of the fade out";
    EXPECT_TRUE(game->_anyAppIsOpen);
    h.StepSeconds(0.2f);  // 2.55 s
    EXPECT_FLOAT_EQ(clock->_canvasGroup->alpha, 0);
    EXPECT_TRUE(game->InputEnabled());
    EXPECT_FALSE(game->_anyAppIsOpen);
    EXPECT_FALSE(clock->_canvasGroup->blocksRaycasts);
}

TEST_F(SmartphoneAppTest, TheNthClosingOfTheLettersAppEndsTheRoundOnceAndStartsTheAlphabetAgain) {
    Build(false, [] {
        // This runs before the scene starts. Three letters make a full pass just three openings
        // long.
        auto* abc = AppOf<Smartphone_ABCsApp>("ABCs");
        abc->_texts.resize(3);
    });
    auto* abc = AppOf<Smartphone_ABCsApp>("ABCs");
    int rounds = 0;
    // The handler holds a reference to the local `rounds` and the event outlives this test, which
    // is why it is removed at the end.
    auto counting = CelebrationManager::OnStartCelebration.Add([&] { ++rounds; });
    for (int letter = 0; letter < 3; ++letter) {
        SCOPED_TRACE(letter);
        // The index moves on at the end of a closing, so during an opening it still equals the
        // number of closings before it.
        EXPECT_EQ(abc->currentIteration(), letter);
        ASSERT_TRUE(h.Tap("App_ABCs"));
        h.StepSeconds(0.1f);
        EXPECT_EQ(abc->_letterImage->sprite().get(), abc->_texts[letter].Sprite.get());
        ASSERT_TRUE(WaitForAppsClosed());
        // Gives a round end that came too early the time to show up before the count is compared
        // with 0.
        h.StepSeconds(0.2f);
        if (letter < 2) {
            EXPECT_EQ(rounds, 0);
        }
    }
    // The round end is a coroutine on the manager, so the celebration is waited for and not
    // expected in the same frame.
    EXPECT_TRUE(h.StepUntil([&] { return rounds == 1; }, 5));
    EXPECT_EQ(abc->currentIteration(), 0);
    // Long enough for a second, unwanted celebration to be counted.
    h.StepSeconds(20);
    EXPECT_EQ(rounds, 1) << "one round end for one pass";
    ASSERT_TRUE(WaitForAppsClosed(30));
    ASSERT_TRUE(h.Tap("App_ABCs"));
    h.StepSeconds(0.1f);
    EXPECT_EQ(abc->_letterImage->sprite().get(), abc->_texts[0].Sprite.get()) << "the first letter again";
    CelebrationManager::OnStartCelebration.Remove(counting);
}

TEST_F(SmartphoneAppTest, TheLetterZIsZedInEnglishOnCanadianAndBritishDevices) {
    struct Case {
        const char* key;
        SystemLanguage language;
        const char* culture;
        const char* said;
    };
    // Language and region are tested apart. "fr-CA" gives "Zed" while the game speaks English,
    // because the region alone counts, and "Z" while it speaks French, because the language is
    // checked first.
    for (const Case& c : {Case{"Z", SystemLanguage::English, "en-GB", "Zed"},
                          {"Z", SystemLanguage::English, "en-CA", "Zed"},
                          {"Z", SystemLanguage::English, "fr-CA", "Zed"},
                          {"Z", SystemLanguage::English, "en-UK", "Zed"},
                          {"Z", SystemLanguage::English, "en-US", "Z"},
                          {"Z", SystemLanguage::English, "en-gb", "Z"},  // the regions are upper case
                          {"Z", SystemLanguage::Spanish, "en-GB", "Z"},
                          {"Z", SystemLanguage::French, "fr-CA", "Z"},
                          {"A", SystemLanguage::English, "en-GB", "A"}})
        EXPECT_EQ(Smartphone_ABCsApp::LetterAudioKey(c.key, c.language, c.culture), c.said)
            << c.key << " " << c.culture;
}

TEST_F(SmartphoneAppTest, TheClockShowsTheTwelveHourTimeWithTheCulturesSeparator) {
    struct Case {
        int hour, minute;
        const char *separator, *shown;
    };
    // Hours 0 and 12 both show as 12, and 13 and 23 lose twelve hours. Minutes keep two digits (5
    // becomes "05") while the hour gets no leading zero.
    for (const Case& c : {Case{13, 5, ":", "1:05"},
                          {0, 7, ":", "12:07"},
                          {12, 0, ":", "12:00"},
                          {23, 59, ":", "11:59"},
                          {9, 30, ".", "9.30"}}) {
        std::tm time{};
        time.tm_hour = c.hour;
        time.tm_min = c.minute;
        EXPECT_EQ(Smartphone_ClockApp::FormatTime(time, c.separator), c.shown) << c.hour << ":" << c.minute;
    }
    // On the phone: the device's local time in its culture.
    engine::CultureInfo::SetCurrent("fi_FI.UTF-8");
    // A fixed 13:05, set before the scene is built so that the app can't read the real time.
    engine::Time::SetLocalNowSource([] {
        std::tm time{};
        time.tm_hour = 13;
        time.tm_min = 5;
        return time;
    });
    Build();
    h.Tap("App_Clock");
    h.Step(2);
    // 13:05 with the point that Finnish uses between hours and minutes.
    EXPECT_EQ(AppOf<Smartphone_ClockApp>("Clock")->_clockText->text, "1.05");
}

TEST_F(SmartphoneAppTest, TheAnimatorTriggerAppNeverDrawsTheFirstTriggerFirstNorThePreviousOne) {
    // `draw % 3` takes each of the three entries as the previous one in turn, over 60 times each,
    // so a repeat would hardly slip through by luck.
    for (int draw = 0; draw < 200; ++draw) {
        int previous = draw % 3;
        const int pick = PickAnother(3, previous);
        EXPECT_NE(pick, draw % 3);
        EXPECT_EQ(previous, pick) << "the pick is the next draw's previous";
    }
    int previous = 0;
    // The single entry equals `previous` here. PickAnother redraws just for longer lists, or this
    // call would not return.
    EXPECT_EQ(PickAnother(1, previous), 0) << "a list of one is picked every time";
    EXPECT_EQ(PickAnother(0, previous), -1);
    // Each seed gets a new scene, so the first draw, which must avoid entry 0, is tried five times
    // with different random numbers.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        Build();
        auto* app = AppOf<Smartphone_AnimatorTriggerApp>("AnimatorTrigger");
        // Matches the index a new app starts with, so the first pass of the loop checks that entry
        // 0 isn't drawn.
        int previous = 0;
        for (int opening = 0; opening < 3; ++opening) {
            ASSERT_TRUE(h.Tap("App_AnimatorTrigger"));
            // Lets the opening start, which draws and sets the triggers, and the animator enter
            // the new state.
            h.Step(2);
            const int index = app->lastSmartphoneTriggerNameIndex();
            EXPECT_NE(index, previous);
            EXPECT_EQ(app->lastBackgroundTriggerNameIndex(), index) << "the same index for both";
            EXPECT_TRUE(game->SmartphoneAnimator->GetCurrentAnimatorStateInfo().IsName(
                app->_possibleSmartphoneTriggerNames[index]));
            previous = index;
            ASSERT_TRUE(WaitForAppsClosed());
        }
    }
}

TEST_F(SmartphoneAppTest, ASecondTapWhileTheTapSoundPlaysIsIgnoredUntilItEnds) {
    // At 0.5 s the clip leaves room for a second tap while it is still playing.
    auto tapClip = Quenzibo::test::LevelClip("tap", 0.2f, 0.5);
    Build(false, [&] {
        auto* call = AppOf<Smartphone_CallApp>("Call");
        call->_possibleOnTapAudioClips = {tapClip};
        // With no voice keys OnTap can't draw a voice in place of the test clip.
        call->_onTapVoiceKeys.clear();
    });
    auto* call = AppOf<Smartphone_CallApp>("Call");
    ASSERT_TRUE(h.Tap("App_Call"));
    // Past the fade in of 0.25 s, so the panel is fully shown when it is tapped.
    h.StepSeconds(0.3f);
    ASSERT_TRUE(h.Tap("CallApp"));
    EXPECT_TRUE(call->tapAudioCoolingDown());
    // The second tap comes 0.4 s into the sound. Had it begun a new cooldown, that would run to
    // 0.9 s and the check at 0.55 s would fail.
    h.StepSeconds(0.4f);
    ASSERT_TRUE(h.Tap("CallApp"));
    EXPECT_TRUE(call->tapAudioCoolingDown());
    h.StepSeconds(0.15f);  // the first sound's 0.5 s are over; the second tap started none
    EXPECT_FALSE(call->tapAudioCoolingDown());
}

TEST_F(SmartphoneAppTest, MissingClipsHoldNoCooldownAndNeverLeaveThePhoneLocked) {
    Build(false, [] {
        auto* call = AppOf<Smartphone_CallApp>("Call");
        // A list with one null entry is not empty, so OnTap gets past its check for empty lists
        // and really meets the missing clip.
        call->_possibleOnTapAudioClips = {nullptr};
        call->_onTapVoiceKeys = {"NoSuchVoiceKey"};
        for (auto& shape : AppOf<Smartphone_ShapesApp>("Shapes")->_shapes) {
            shape.LocalizedAudioKey = "NoSuchVoiceKey";
            shape.OnOpenAudioClip = nullptr;
        }
    });
    auto* call = AppOf<Smartphone_CallApp>("Call");
    ASSERT_TRUE(h.Tap("App_Call"));
    h.StepSeconds(0.3f);
    for (int tap = 0; tap < 6; ++tap) {  // both the missing voice and the missing clip come up
        ASSERT_TRUE(h.Tap("CallApp"));
        // PlayClip returned false, so OnTap left before setting the cooldown.
        EXPECT_FALSE(call->tapAudioCoolingDown());
    }
    ASSERT_TRUE(WaitForAppsClosed());
    // The shapes app waits for its name's clip before it closes itself: without one it still closes.
    ASSERT_TRUE(h.Tap("App_Shapes"));
    // True right after the tap, because Open sets the flag itself and doesn't leave it to the
    // sequence.
    EXPECT_TRUE(game->_anyAppIsOpen);
    EXPECT_TRUE(WaitForAppsClosed(3));
}

TEST_F(SmartphoneAppTest, TheShapesAppClosingItselfCancelsItsAutomaticClose) {
    Build(false, [] {
        auto* shapes = AppOf<Smartphone_ShapesApp>("Shapes");
        shapes->_automaticallyClose = true;
        // The automatic close falls due 2.5 s after the fade in, later than the app's own close in
        // this test.
        shapes->_timeToClose = 2.5f;
        for (auto& shape : shapes->_shapes) {
            // No repetitions and no pause before the voice let the app close itself as early as it
            // can.
            shape.OnOpenAudioRepetitions = 0;
            shape.TimeBetweenSoundAndVoiceClips = 0;
        }
    });
    ASSERT_TRUE(h.Tap("App_Shapes"));
    ASSERT_TRUE(WaitForAppsClosed(2.5f)) << "closed by itself before its automatic close was due";
    ASSERT_TRUE(h.Tap("App_Clock"));
    // Still inside the clock's own 2.25 s of fade in and stay, so the clock has no reason to close
    // yet.
    h.StepSeconds(2.0f);  // past the shapes app's old automatic close
    // A leftover close of the shapes app would turn the icons on again at its end, under the open
    // clock.
    EXPECT_FALSE(game->InputEnabled()) << "the clock is still open and the icons still off";
    EXPECT_FLOAT_EQ(AppOf<Smartphone_ShapesApp>("Shapes")->_canvasGroup->alpha, 0);
    EXPECT_TRUE(WaitForAppsClosed());
}

}  // namespace
}  // namespace Tumblewick::Games::Smartphone::test
