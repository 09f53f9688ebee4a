// The xylophone's scene played by a finger: songs to their end with a round, wrong keys, leaving a song
// with the mode button, the song list wrapping, songs whose lists differ, the note pool, one sound per
// touch, and the first-play tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "games/xylophone/XylophoneScene.hpp"
#include "games/xylophone/Xylophone_ChangeGameModeButton.hpp"
#include "games/xylophone/Xylophone_Key.hpp"
#include "games/xylophone/Xylophone_Manager.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/testing/AnalyticsScene.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::Xylophone {
namespace {

using engine::GameObject;

// Builds the real scene and drives it with scripted touches. Members are destroyed in reverse
// order, so the harness goes before the content roots it was declared after.
struct XylophoneTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    Xylophone_Manager* game = nullptr;
    Xylophone_ChangeGameModeButton* button = nullptr;
    int notesPlayed = 0;

    // The scene with `songs` in place of its own (none: its own), ready for the child's first key.
    void Build(std::vector<Xylophone_Song> songs, bool firstPlay = false,
               const std::function<void(Xylophone_Manager&)>& configure = {}) {
        engine::Screen::SetSize(1280, 720);
        sdk::Platform::Start(sdk::test::TestProfile(Quenzibo::test::AnalyticsScene::kQuickProfile));
        // The tutorial mark is stored before the scene is built, so the manager already finds it
        // when it starts and the test begins in plain free play.
        if (!firstPlay) engine::Prefs::SetInt("XYLOPHONE_TUTORIAL_COMPLETED", 1);
        h.BuildScene([&] {
            GameObject::Create("FirebaseManager")->AddComponent<Quenzibo::FirebaseManager>();
            GameObject::Create("EventManager")->AddComponent<Quenzibo::EventManager>();
            GameObject::Create("EventsLauncher")->AddComponent<EventsLauncher>();
            Tumblewick::test::BuildAudioServices();
            BuildXylophoneScene();
            auto* manager = GameObject::Find("Xylophone_Manager")->GetComponent<Xylophone_Manager>();
            // The overrides go in while the scene is being built because InitializeGame reads
            // `_songs` and `_noteStrings` once, in Awake; a change made after that would not reach
            // the playable songs.
            if (!songs.empty()) manager->_songs = songs;
            if (configure) configure(*manager);
        });
        game = GameObject::Find("Xylophone_Manager")->GetComponent<Xylophone_Manager>();
        button = h.Find("ModeButton")->GetComponent<Xylophone_ChangeGameModeButton>();
        // Added before the steps that run the cascade, so its eight keys are counted too. Tests
        // therefore compare with a count taken beforehand, or include the eight.
        game->OnNotePlayed.Add([this] { ++notesPlayed; });
        ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 5)) << "the start cascade ends";
    }

    Xylophone_Key* Key(const std::string& note) const {
        return h.Find("Key_" + note)->GetComponent<Xylophone_Key>();
    }
    bool Lit(const std::string& note) const { return Key(note)->_highlight->activeSelf(); }
    // Collects the names in row order, whatever order the keys were lit in, so a plain vector
    // comparison shows both a missing light and one too many.
    std::vector<std::string> LitKeys() const {
        std::vector<std::string> lit;
        for (const char* note : {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"})
            if (Lit(note)) lit.push_back(note);
        return lit;
    }
    // A tap on the key, then long enough for it to be free again.
    void Press(const std::string& note) {
        // The 0.35 seconds after the tap outlast the default `_delay` of 0.3, so a second Press on
        // the same key is not dropped. Tests that must look at the state straight after a touch
        // use Tap instead.
        ASSERT_TRUE(h.Tap("Key_" + note));
        h.StepSeconds(0.35f);
    }
    void PressModeButton() {
        ASSERT_TRUE(h.Tap("ModeButton"));
        // The wait also outlasts the quarter-second fade, so after leaving a song the holder is
        // already off and the next press can start another.
        h.StepSeconds(0.7f);  // past the button's cooldown
    }
    // The waiting note has come down onto the key row.
    bool ColumnSettled() const {
        // Half a unit of tolerance allows for the end of the slide. Without a waiting note the
        // answer is false, so waiting for this outside a song runs into its time limit.
        Xylophone_Note* note = game->WaitingNote();
        return note &&
               std::abs(note->transform()->position().y - Key("C5")->transform()->position().y) < 0.5f;
    }
    // Counts in the recorded events file rather than in the game, so it checks what was really
    // sent. Missing fields read as empty text and do not match.
    static int Taps(const std::string& name) {
        int count = 0;
        for (auto& event : sdk::test::Recorded(sdk::Attribution::kEventsFile))
            if (event.value("name", "") == "button_tap" &&
                event["parameters"].value("button_name", "") == name)
                ++count;
        return count;
    }
    static int Events(const std::string& name) {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& event : sdk::test::Recorded(sdk::Attribution::kEventsFile))
            count += event.value("name", "") == name;
        return count;
    }
    CelebrationManager* Celebration() const { return InGameUIManager::Instance()->CelebrationManager.get(); }
    // Until its end the celebration's background covers the scene.
    bool CelebrationShowing() const { return Celebration()->IsPlayingAnimation(); }
};

// The same key twice is the hard case for the light: the key puts its own light out when it
// sounds, and the advance to the second note must light it again afterwards.
TEST_F(XylophoneTest, TwoNotesOnOneKeyLightItTwiceAndTheLastEndsARoundBackInFreePlay) {
    Build({{"Same key", "E5,E5", "4,2"}});
    PressModeButton();
    ASSERT_TRUE(game->IsInSongMode());
    EXPECT_TRUE(button->onSongGameMode());
    EXPECT_EQ(Taps("song_mode_button"), 1);
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"E5"});
    EXPECT_TRUE(h.StepUntil([&] { return ColumnSettled(); }, 2));
    EXPECT_TRUE(engine::CanvasDrawPass::SaveScreenshot("/tmp/xylophone_song.png"));

    Press("E5");
    EXPECT_EQ(game->currentNote(), 1);
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"E5"}) << "the same key again for the second note";
    EXPECT_TRUE(h.StepUntil([&] { return ColumnSettled(); }, 2));
    // A tap without the long wait, so the next lines see the first moments of the ending: input
    // off and no key lit, before the celebration appears.
    ASSERT_TRUE(h.Tap("Key_E5"));
    EXPECT_FALSE(game->InputEnabled()) << "the round has begun";
    EXPECT_TRUE(LitKeys().empty());
    EXPECT_TRUE(h.StepUntil([&] { return Celebration()->IsPlayingAnimation(); }, 15));
    EXPECT_EQ(Events("end_round"), 1);
    // Input returns only after EndRound has been awaited, so this wait covers the whole
    // celebration and needs a far longer limit than the column's slide.
    EXPECT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 40)) << "free play again after the round";
    EXPECT_TRUE(Celebration()->IsFinishingAnimation()) << "the last balloons are still going";
    EXPECT_FALSE(game->IsInSongMode());
    EXPECT_FALSE(button->onSongGameMode());
    EXPECT_EQ(Taps("normal_mode_button"), 1) << "sent although the button was not pressed";
    EXPECT_EQ(engine::Prefs::GetInt("XYLOPHONE_TUTORIAL_COMPLETED"), 1);
}

TEST_F(XylophoneTest, AWrongKeyLeavesTheColumnAndTheLightWhereTheyAre) {
    Build({{"Song", "C5,D5,E5", "4,4,4"}});
    PressModeButton();
    ASSERT_TRUE(h.StepUntil([&] { return ColumnSettled(); }, 2));
    // Taken after the column has settled, so that any later change of height can only come from
    // the wrong key.
    float holderY = game->SongHolderYPosition();
    int before = notesPlayed;
    Press("G5");
    EXPECT_EQ(notesPlayed, before + 1) << "a wrong key still sounds";
    EXPECT_EQ(game->currentNote(), 0);
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"C5"});
    EXPECT_FALSE(Key("G5")->_correctFeedbackGradient->gameObject()->activeSelf());
    // A slide to the next note takes a second by default, so one set off by mistake would have
    // shown itself by now.
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(game->SongHolderYPosition(), holderY);
    ASSERT_TRUE(h.Tap("Key_C5"));
    // Two frames let the glow's start callback run, while its default length of 0.4 seconds is far
    // from over.
    h.Step(2);
    EXPECT_TRUE(Key("C5")->_correctFeedbackGradient->gameObject()->activeSelf()) << "the right key glows";
    EXPECT_EQ(game->currentNote(), 1);
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"D5"});
}

TEST_F(XylophoneTest, FreePlayKeysAreNeitherRightNorWrong) {
    Build({{"Song", "C5,D5", "4,4"}});
    Press("A5");
    // With no song running PlayNote returns false before it compares any note, so the key sounds
    // and counts but neither glows nor lights another.
    EXPECT_EQ(notesPlayed, 9) << "the eight keys of the cascade, then this one";
    EXPECT_FALSE(Key("A5")->_correctFeedbackGradient->gameObject()->activeSelf());
    EXPECT_TRUE(LitKeys().empty());
    EXPECT_FALSE(game->IsInSongMode());
}

TEST_F(XylophoneTest, TheModeButtonLeavesASongWithoutARoundAndTheNextPressStartsTheNextSong) {
    Build({{"First", "C5,C5,C5", "4,4,4"}, {"Second", "G5,A5", "4,4"}});
    PressModeButton();
    // One right key puts the song in the middle, which shows that leaving it drops the progress
    // made.
    Press("C5");
    ASSERT_EQ(game->currentNote(), 1);
    PressModeButton();
    EXPECT_FALSE(game->IsInSongMode()) << "the column has faded out";
    EXPECT_FALSE(button->onSongGameMode());
    EXPECT_TRUE(game->InputEnabled());
    EXPECT_TRUE(LitKeys().empty());
    EXPECT_FALSE(Celebration()->IsPlayingAnimation());
    // Ending without a celebration skips EndRound, so no round is recorded, while the mode
    // button's own event still is.
    EXPECT_EQ(Events("end_round"), 0);
    EXPECT_EQ(Taps("normal_mode_button"), 1);

    PressModeButton();
    // The index moved to 1 when the first song started, so this press takes the second. The two
    // presses below leave it and start again at (1 + 1) % 2 = 0.
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"G5"}) << "the second song, not the one left";
    PressModeButton();
    PressModeButton();
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"C5"}) << "after the last song, the first again";
}

TEST_F(XylophoneTest, APressWhileTheColumnFadesOutStartsNoSongAndKeepsTheButtonInFreePlay) {
    // With no cooldown the second quick tap gets through to StartSong, so it is the fading holder
    // that refuses it and not the button's own wait.
    Build({{"Song", "C5,D5", "4,4"}}, false,
          [](Xylophone_Manager& m) { m._changeGameModeButton->_cooldownDuration = 0; });
    PressModeButton();
    ASSERT_TRUE(h.Tap("ModeButton"));  // leaves the song
    ASSERT_TRUE(h.Tap("ModeButton"));  // two frames later, the column is still fading
    EXPECT_TRUE(game->IsInSongMode()) << "still fading";
    EXPECT_FALSE(button->onSongGameMode());
    EXPECT_EQ(Taps("song_mode_button"), 1);
    // Twice the length of the fade, so the holder is certain to be off before the next press.
    h.StepSeconds(0.5f);
    EXPECT_FALSE(game->IsInSongMode());
    PressModeButton();
    EXPECT_TRUE(game->IsInSongMode()) << "once faded, a press starts the next song";
    EXPECT_TRUE(button->onSongGameMode());
}

TEST_F(XylophoneTest, SongsWhoseListsDifferPlayTheNotesBothGiveAndStillEnd) {
    // Each song plays as many notes as its shorter list: four keys with two tempos give 2, one key
    // with three tempos gives 1. Both directions are tried because either list could run out
    // first.
    Build({{"Longer notes", "C5,D5,E5,F5", "4,4"}, {"Longer tempos", "G5", "4,4,4"}});
    PressModeButton();
    EXPECT_EQ(game->notesPoolSize(), 2);
    Press("C5");
    ASSERT_TRUE(h.Tap("Key_D5"));
    EXPECT_FALSE(game->InputEnabled()) << "the round of the first song";
    // Input comes back while the celebration may still cover the scene, and a tap on the mode
    // button would then not reach it, so both conditions are awaited.
    ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled() && !CelebrationShowing(); }, 40));
    PressModeButton();
    EXPECT_EQ(game->notesPoolSize(), 1);
    EXPECT_EQ(LitKeys(), std::vector<std::string>{"G5"});
    ASSERT_TRUE(h.Tap("Key_G5"));
    EXPECT_FALSE(game->InputEnabled()) << "one note, and the song is done";
    EXPECT_TRUE(h.StepUntil([&] { return game->InputEnabled() && !game->IsInSongMode(); }, 40));
    EXPECT_EQ(Events("end_round"), 2);
}

TEST_F(XylophoneTest, ThePoolKeepsItsNotesAndOnlyGrowsForALongerSong) {
    Build({{"Long", "C5,D5,E5,F5,G5", "4,2,8,16,1"}, {"Short", "A5,B5", "4,4"}});
    PressModeButton();
    // A copy of the handles, not a reference, so the pool's later state can be compared with what
    // it held for the first song.
    std::vector<engine::Handle<Xylophone_Note>> first = game->notesPool();
    ASSERT_EQ(first.size(), 5u);
    // The first press leaves the long song and the second starts the short one, which needs two of
    // the five notes. The pair further down goes round to the long song again.
    PressModeButton();
    PressModeButton();
    ASSERT_EQ(game->notesPool().size(), 5u);
    EXPECT_EQ(game->notesPoolSize(), 2);
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(first[i]) << "no note is destroyed";
        EXPECT_EQ(first[i], game->notesPool()[i]);
        // Notes 0 and 1 belong to the short song and are active; 2, 3 and 4 wait hidden in the
        // pool.
        EXPECT_EQ(first[i]->gameObject()->activeSelf(), i < 2);
    }
    PressModeButton();
    PressModeButton();
    EXPECT_EQ(game->notesPool(), first) << "the long song again takes the same five notes";
    for (auto& note : first) EXPECT_TRUE(note->gameObject()->activeSelf());
}

TEST_F(XylophoneTest, WithoutAPlayableSongTheButtonStaysInFreePlay) {
    // The second key's name is replaced by a repeat of the first, so the warning must name key 0,
    // and the song holds a name that is in no list, which makes it unplayable.
    Build({{"Unknown key", "C5,Z9", "4,4"}}, false,
          [](Xylophone_Manager& m) { m._noteStrings = {"C5", "C5", "E5", "F5", "G5", "A5", "B5", "C6"}; });
    EXPECT_TRUE(h.log.Contains("the name 'C5' is given twice; its notes play on key 0"));
    EXPECT_TRUE(h.log.Contains("'Z9' is not a key name"));
    EXPECT_EQ(game->playableSongs(), 0);
    PressModeButton();
    EXPECT_FALSE(game->IsInSongMode());
    EXPECT_FALSE(button->onSongGameMode());
    EXPECT_EQ(Taps("song_mode_button"), 0);
    // The object is still called Key_D5 although its note name was replaced. Free play goes by the
    // key itself and its index, so it works without any playable song.
    Press("D5");
    EXPECT_TRUE(game->InputEnabled());
}

TEST_F(XylophoneTest, AHeldFingerPlaysOnceAndSlidingOffAndBackAfterTheDelayPlaysAgain) {
    Build({});
    auto key = *h.ScreenRect("Key_D5");
    auto next = *h.ScreenRect("Key_E5");
    int before = notesPlayed;
    engine::Vec2 at = key.center();
    auto slideTo = [&](engine::Vec2 to) {
        engine::Input::InjectPointerMove(engine::Input::kScripted, to);
        h.Step();
    };
    // A touch can reach the key both as an enter and as a down, and both lead to Touched. The
    // first makes the key busy and the second is dropped, hence one sound.
    engine::Input::InjectPointerDown(engine::Input::kScripted, at);
    h.StepSeconds(1.0f);
    EXPECT_EQ(notesPlayed, before + 1) << "one sound for one touch";
    slideTo(next.center());
    slideTo(at);
    EXPECT_EQ(notesPlayed, before + 3)
        << "the neighbour on the way, then the key again: its delay had passed";
    // The same path again within both keys' delay adds nothing. After D5's delay has passed, E5,
    // which sounded even earlier, is free too and brings the count to four.
    slideTo(next.center());
    slideTo(at);
    EXPECT_EQ(notesPlayed, before + 3) << "both keys are still busy";
    h.StepSeconds(Key("D5")->_delay + 0.05f);
    slideTo(next.center());
    EXPECT_EQ(notesPlayed, before + 4) << "free again after its delay";
    engine::Input::InjectPointerUp(engine::Input::kScripted, at);
    h.Step();
}

TEST_F(XylophoneTest, RemindersInASongShowTheHandOnTheWaitingKeyAndItFollowsEveryNextKey) {
    Build({{"Song", "C5,D5,E5", "4,4,4"}});
    PressModeButton();
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    // B5 is not in the song, so each press is wrong and `_currentNote` stays at 0. The hand must
    // therefore point at C5, the waiting key, and not at the one pressed.
    for (int i = 0; i < 3; ++i) Press("B5");
    EXPECT_TRUE(game->IsInTutorialRoutine) << "three wrong keys in a row";
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_NEAR(hand->transform()->position().x, Key("C5")->transform()->position().x, 1);
    Press("C5");
    // No new reminder is needed here: the flag set by the first one stays on, and MovePartitureTo
    // moves the hand along with the light.
    EXPECT_NEAR(hand->transform()->position().x, Key("D5")->transform()->position().x, 1);
    Press("D5");
    ASSERT_TRUE(h.Tap("Key_E5"));
    h.StepSeconds(1);
    EXPECT_FALSE(hand->IsShowing()) << "the song is over";
    EXPECT_FALSE(game->IsInTutorialRoutine);
}

TEST_F(XylophoneTest, FirstPlayAsksForAKeyThenPointsAtTheModeButtonOverADarkBackground) {
    Build({{"Song", "F5,G5", "4,4"}}, true);
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    GameObject* dark = game->_darkBGImage->gameObject();
    ASSERT_TRUE(h.StepUntil([&] { return hand->IsShowing(); }, 1)) << "the key hint";
    EXPECT_TRUE(game->IsInTutorialRoutine);
    int before = notesPlayed;
    Press("D5");
    EXPECT_EQ(notesPlayed, before + 1);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_FALSE(dark->activeSelf());
    // Since the tap on D5, 0.35 + 0.6 + 8.5 = 9.45 seconds have passed, short of the ten-second
    // wait. The next 1.5 seconds make it 10.95, which also leaves room for the hand's fade before
    // that wait began.
    h.StepSeconds(8.5f);
    EXPECT_FALSE(dark->activeSelf());
    h.StepSeconds(1.5f);
    EXPECT_TRUE(dark->activeSelf()) << "ten seconds after the key hint";
    // The hand comes 2.5 seconds after the background is switched on, so four seconds are enough.
    ASSERT_TRUE(h.StepUntil([&] { return hand->IsShowing(); }, 4));
    EXPECT_NEAR(hand->transform()->position().x, button->transform()->position().x, 1);
    EXPECT_TRUE(engine::CanvasDrawPass::SaveScreenshot("/tmp/xylophone_hint.png"));
    PressModeButton();
    EXPECT_NEAR(hand->transform()->position().x, Key("F5")->transform()->position().x, 1)
        << "the first song's hand follows the keys";
    // With the 0.7 seconds inside PressModeButton this makes 1.3, well past the half second in
    // which the background fades and is switched off.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(dark->activeSelf());
    Press("F5");
    ASSERT_TRUE(h.Tap("Key_G5"));
    // The tutorial is checked only after the round, when input has returned: both the stored mark
    // and the manager's own state must then say it is complete.
    ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 40));
    EXPECT_EQ(engine::Prefs::GetInt("XYLOPHONE_TUTORIAL_COMPLETED"), 1);
    EXPECT_FALSE(game->inFirstTutorial());
}

}  // namespace
}  // namespace Tumblewick::Games::Xylophone
