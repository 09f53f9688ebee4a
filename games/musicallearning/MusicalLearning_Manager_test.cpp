// The letter carousel played by a finger: letters and words, taps on side cards, the song mode and
// what ends it, praise by chance and for the letter asked for, and the first-play tutorial; with the
// small rules underneath (the centre-line tick, the neighbour that wraps, the press before the
// deselect, the characters' fit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/SceneCanvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "games/musicallearning/MusicalLearningScene.hpp"
#include "games/musicallearning/MusicalLearning_GameSounds.hpp"
#include "games/musicallearning/MusicalLearning_LetterButton.hpp"
#include "games/musicallearning/MusicalLearning_Manager.hpp"
#include "games/musicallearning/MusicalLearning_Scroll.hpp"
#include "games/musicallearning/MusicalLearning_SongButton.hpp"
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/testing/AnalyticsScene.hpp"
#include "shell/audio/Jukebox.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::MusicalLearning {
namespace {

using engine::GameObject;

// Checks the carousel at two levels: plain rules called with numbers, then whole scenes driven by
// simulated taps and stepped time. The fixture's Build makes the game and skips the first-play
// tutorial unless asked for it, and Centre, Speaking and SongPlaying turn taps and audio state
// into short checks. Since presses, voices and scrolling take time, the tests step until a
// condition holds, with a limit in seconds, instead of expecting results at once.
TEST(MusicalLearningRules, TheTickSoundsOnlyWhenTheCentreLineIsCrossed) {
    struct Step {
        float lastX, x;
        bool tick;
    };
    // The two positions must lie strictly on opposite sides of zero: -10 to 5 ticks, while 5 to 10
    // stays on one side.
    for (Step s : std::vector<Step>{{-10, 5, true},
                                    {5, -10, true},
                                    {-0.5f, 0.5f, true},
                                    {0, 5, false},  // resting on the line is not crossing it
                                    {5, 0, false},
                                    {5, 10, false},
                                    {10, 5, false},
                                    {-5, -1, false},
                                    {-1, -5, false}})
        EXPECT_EQ(MusicalLearning_Button::CrossesCentre(s.lastX, s.x), s.tick) << s.lastX << " -> " << s.x;
}

// The scene's row has 27 cards: the song at 0, A at 1 and Z at 26. From 26 a step right would be
// 27, off the row, so the answer turns back to 25.
TEST(MusicalLearningRules, AtAnEndOfTheRowTheNeighbourIsOnTheOtherSide) {
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(0, -1, 27), 1);
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(26, 1, 27), 25);
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(0, 1, 27), 1);
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(26, -1, 27), 25);
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(5, -1, 27), 4);
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(5, 1, 27), 6);
    // A row of one card or none has no neighbour, and the answer is 0.
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(0, 1, 1), 0);
    EXPECT_EQ(MusicalLearning_Scroll::Neighbour(0, 1, 0), 0);
}

// The scale is the first width divided by the second, capped at 1: 1280 of 1920 gives about 0.67,
// while 2400 stays at 1 instead of growing to 1.25.
TEST(MusicalLearningRules, CharactersShrinkOnlyOnNarrowerScreens) {
    EXPECT_FLOAT_EQ(MusicalLearning_SongModeCharacter::FitScale(1280, 1920), 1280.0f / 1920);
    EXPECT_FLOAT_EQ(MusicalLearning_SongModeCharacter::FitScale(1919, 1920), 1919.0f / 1920);
    EXPECT_FLOAT_EQ(MusicalLearning_SongModeCharacter::FitScale(1920, 1920), 1);
    EXPECT_FLOAT_EQ(MusicalLearning_SongModeCharacter::FitScale(2400, 1920), 1);
}

// A button that notes what the carousel asks of it.
class SpyButton : public MusicalLearning_Button {
  public:
    // Borrowed from the test and used without a null check, so it must be set before the carousel
    // can press or deselect the button.
    std::vector<std::string>* journal = nullptr;
    void PressButtonEffect() override { journal->push_back("press " + name()); }
    void Deselect() override { journal->push_back("deselect " + name()); }
};

TEST(MusicalLearningScroll, TheNewCardIsPressedBeforeTheOldOneIsDeselected) {
    engine::test::Harness h;
    std::vector<std::string> journal;
    MusicalLearning_Scroll* scroll = nullptr;
    engine::ScrollSnap* snap = nullptr;
    h.BuildScene([&] {
        GameObject* canvas = engine::CreateSceneCanvas("Canvas", engine::Color::White());
        GameObject* view = engine::CreateUIObject("View", canvas, {600, 300});
        GameObject* content = engine::CreateUIObject("Content", view);
        view->AddComponent<engine::ScrollRect>()->content = engine::RectTransform::Of(content);
        snap = view->AddComponent<engine::ScrollSnap>();
        scroll = view->AddComponent<MusicalLearning_Scroll>();
        scroll->_scrollSnap = snap;
        for (const char* name : {"0", "1", "2"}) {
            auto* button = engine::CreateUIObject(name, content, {200, 200})->AddComponent<SpyButton>();
            button->journal = &journal;
            // Added in the order the cards are created, because entry i must be panel i.
            scroll->_buttons.emplace_back(button);
        }
    });
    // Lets the row come to rest on panel 0 first, which is why the journal later names 0 as the
    // card left behind.
    h.Step(2);
    snap->GoToPanel(2);
    h.StepSeconds(2);
    // Card 1 is passed on the way from 0 to 2 but has no entry: only the card where the row rests
    // is pressed.
    EXPECT_EQ(journal, (std::vector<std::string>{"press 2", "deselect 0"}));
    journal.clear();
    snap->GoToPanel(2);  // already there: coming back to rest on the same card raises nothing
    h.StepSeconds(1);
    EXPECT_TRUE(journal.empty());
}

// Holds one game per test. The pointers stay null until Build has run, so each test calls it
// first.
struct MusicalLearningTest : ::testing::Test {
    // Declared before the harness so that it is destroyed after it, since members go in reverse
    // order.
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    MusicalLearning_Manager* game = nullptr;
    MusicalLearning_Scroll* scroll = nullptr;
    MusicalLearning_GameSounds* sounds = nullptr;
    TWAudioManager* audio = nullptr;

    void Build(bool firstPlay = false) {
        engine::Screen::SetSize(1280, 720);
        sdk::Platform::Start(sdk::test::TestProfile(Quenzibo::test::AnalyticsScene::kQuickProfile));
        // Written before the scene is built, so that the game finds the tutorial already done when
        // it starts.
        if (!firstPlay) engine::Prefs::SetInt("MUSICALLEARNING_TUTORIAL_COMPLETED", 1);
        h.BuildScene([&] {
            GameObject::Create("FirebaseManager")->AddComponent<Quenzibo::FirebaseManager>();
            GameObject::Create("EventManager")->AddComponent<Quenzibo::EventManager>();
            GameObject::Create("EventsLauncher")->AddComponent<EventsLauncher>();
            audio = Tumblewick::test::BuildAudioServices();
            BuildMusicalLearningScene();
        });
        game = GameObject::Find("MusicalLearning_Manager")->GetComponent<MusicalLearning_Manager>();
        scroll = h.Find("Carousel")->GetComponent<MusicalLearning_Scroll>();
        sounds = h.Find("GameSounds")->GetComponent<MusicalLearning_GameSounds>();
        // A fatal assertion can only be used in a function returning void, so Build stores what it
        // finds in members instead of returning it.
        ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 5)) << "the game starts";
        // FirstTutorial waits one frame before it points at a card. This extra step takes it past
        // that wait, so a first-play test can check the hand straight after Build.
        h.Step();
    }

    template <class T>
    T* Card(const std::string& name) const {
        // T may also be a base class: asking for MusicalLearning_Button finds letter cards and the
        // song card alike.
        return h.Find(name)->GetComponent<T>();
    }
    MusicalLearning_SongButton* Song() const { return Card<MusicalLearning_SongButton>("SongButton"); }
    // The voice line now playing is the clip of `key`.
    bool Speaking(const std::string& key) const {
        auto clip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
        // Compares clip objects, not names, so it relies on the lookup giving the same clip for
        // the same key. A key without a clip counts as not speaking.
        return clip && audio->_voiceJuke->isPlaying() && audio->_voiceJuke->clip() == clip;
    }
    bool SongPlaying() const {
        // The song plays on the game's own source, not on the voice one that Speaking reads. This
        // checks the sound itself, whereas the song button's isPlaying tells the button's state.
        auto* source = sounds->_audioSource.get();
        return source->isPlaying() && source->clip() == Song()->_songAudioClip;
    }
    // Taps a card and waits until the carousel has it in the centre and at rest.
    void Centre(const std::string& name) {
        ASSERT_TRUE(h.Tap(name)) << name;
        int index = Card<MusicalLearning_Button>(name)->buttonIndex();
        // Both conditions are needed: rest alone could still be the old card before the row has
        // moved, and the index alone could be a card still sliding in.
        ASSERT_TRUE(h.StepUntil(
            [&] { return scroll->_scrollSnap->isSettled() && scroll->CenteredPanel() == index; }, 4))
            << name;
    }
};

TEST_F(MusicalLearningTest, ACentredLetterSaysItsLetterThenItsWordUnderThePicture) {
    Build();
    EXPECT_EQ(scroll->GetCenteredLetter(), "A");
    auto* a = Card<MusicalLearning_LetterButton>("Letter_A");
    EXPECT_TRUE(a->localizedSprite()) << "the picture of the language";
    // A is centred from the start, so this tap presses it in place, which is what gives the punch.
    ASSERT_TRUE(h.Tap("Letter_A"));
    h.Step();
    EXPECT_TRUE(a->punching());
    EXPECT_TRUE(sounds->IsPlayingAudio);
    EXPECT_TRUE(Speaking("A"));
    // The limit leaves room for the spoken letter and the pause before the word.
    ASSERT_TRUE(h.StepUntil([&] { return Speaking("A_Word"); }, 3));
    EXPECT_EQ(h.Find("Word")->GetComponent<engine::Text>()->text, "Apple");
    // The flag drops only when the word label has been hidden, so the first press is wholly over
    // before the next part begins.
    ASSERT_TRUE(h.StepUntil([&] { return !sounds->IsPlayingAudio; }, 5));

    // Twice: the second press cuts the first short and starts again from the letter.
    ASSERT_TRUE(h.Tap("Letter_A"));
    // Short enough to land before the word: the default pause alone lasts 0.5 seconds.
    h.StepSeconds(0.3f);
    ASSERT_TRUE(h.Tap("Letter_A"));
    h.Step();
    EXPECT_TRUE(Speaking("A"));
}

TEST_F(MusicalLearningTest, ATappedSideCardScrollsToTheCentreAndPlaysWithoutThePunch) {
    Build();
    auto* c = Card<MusicalLearning_LetterButton>("Letter_C");
    ASSERT_TRUE(h.Tap("Letter_B"));
    h.Step();
    EXPECT_FALSE(sounds->IsPlayingAudio) << "it plays once it rests in the centre";
    // The press comes from the row settling, not from the tap, so the test waits for the centred
    // letter and the sound together.
    ASSERT_TRUE(h.StepUntil([&] { return scroll->GetCenteredLetter() == "B" && sounds->IsPlayingAudio; }, 4));
    EXPECT_TRUE(Speaking("B"));
    // The punch belongs to a tap on a card that is already centred; a card that scrolled in is
    // pressed without it.
    EXPECT_FALSE(Card<MusicalLearning_LetterButton>("Letter_B")->punching());
    Centre("Letter_C");
    EXPECT_FALSE(c->punching());
    EXPECT_EQ(scroll->GetCenteredLetter(), "C");
}

TEST_F(MusicalLearningTest, TheSongLastsUntilALetterIsCentredWhoseVoiceEndsIt) {
    Build();
    auto* jukebox = GameObject::Find("Jukebox")->GetComponent<Jukebox>();
    Centre("SongButton");
    auto* song = Song();
    EXPECT_TRUE(song->isPlaying());
    EXPECT_TRUE(SongPlaying());
    EXPECT_TRUE(jukebox->Paused());
    // Gives the pattern and the dancers time to appear.
    h.StepSeconds(1.2f);
    EXPECT_TRUE(h.Find("SongModePattern")) << "the pattern shows";
    EXPECT_TRUE(h.Find("DancerBear"));

    // Pressed again while it plays: the punch and the tap, nothing else.
    ASSERT_TRUE(h.Tap("SongButton"));
    h.Step();
    EXPECT_TRUE(song->punching());
    EXPECT_TRUE(SongPlaying());

    // A is pressed before the song button is deselected, so its voice ends the song first and the
    // button then leaves song mode.
    Centre("Letter_A");
    EXPECT_FALSE(song->isPlaying());
    EXPECT_FALSE(SongPlaying()) << "the letter's voice stopped the song";
    EXPECT_TRUE(Speaking("A"));
    EXPECT_FALSE(jukebox->Paused()) << "the background song goes on";
    h.StepSeconds(1.2f);
    EXPECT_FALSE(h.Find("SongModePattern")) << "the pattern has faded out";
}

TEST_F(MusicalLearningTest, AWordIsPraisedByChanceAndTheLetterAskedForAlways) {
    Build();
    // The comparison is strict: at the 25 per cent chance, draws 0 to 24 give praise and 25 does
    // not.
    EXPECT_TRUE(game->PraiseFollows(0));
    EXPECT_TRUE(game->PraiseFollows(24));
    EXPECT_FALSE(game->PraiseFollows(25));
    EXPECT_FALSE(game->PraiseFollows(99));

    // The letter asked for is never the centred one.
    for (const char* centred : {"A", "B", "M"}) {
        Centre(std::string("Letter_") + centred);
        // A draw that ignored the centred letter would pass all 200 tries only about once in 2,500
        // runs, as (25/26)^200 is roughly 0.0004.
        for (int i = 0; i < 200; ++i) ASSERT_NE(game->DrawLetterToFind(), centred);
    }
    // Waits out M's word and any praise after it, so the checks below do not hear them.
    h.StepUntil([&] { return !sounds->IsPlayingAudio && !audio->IsPlayingVoiceSound(); }, 6);

    // Asked for B: every later press of B plays the reaction and praise.
    game->_probilityOfCorrectVoiceSound = 0;
    // Set directly, because a real request comes from a random reminder and could name another
    // letter.
    game->LetterToFind = "B";
    auto* reaction = h.Find("ReactionParticles")->GetComponent<engine::ParticleSystem>();
    // The first round presses B by scrolling to it, the second also by a tap in place. B staying
    // the wanted letter in both shows that finding it does not use the request up.
    for (int round = 0; round < 2; ++round) {
        Centre("Letter_B");
        if (round == 1) {
            ASSERT_TRUE(h.Tap("Letter_B"));  // centred already: pressed at once
            h.Step();
        }
        EXPECT_TRUE(reaction->isPlaying()) << round;
        ASSERT_TRUE(h.StepUntil([&] { return Speaking("B_Word"); }, 3));
        // Praise is recognised as a voice line other than the word; silence does not count. With
        // the chance at 0 even a draw of 0 fails, so the praise can only be the forced one.
        bool praised = h.StepUntil([&] { return audio->_voiceJuke->isPlaying() && !Speaking("B_Word"); }, 4);
        EXPECT_TRUE(praised) << "praise follows the word of the letter asked for, round " << round;
        h.StepUntil([&] { return !sounds->IsPlayingAudio && !audio->IsPlayingVoiceSound(); }, 6);
        // Moves away so that the next Centre has to scroll back and press B anew.
        if (round == 0) Centre("Letter_C");
    }

    // Any other letter, with no chance of praise, is never praised.
    Centre("Letter_D");
    ASSERT_TRUE(h.StepUntil([&] { return Speaking("D_Word"); }, 3));
    // Here running out of time is the wanted result: three seconds pass without another voice
    // line.
    EXPECT_FALSE(h.StepUntil([&] { return audio->_voiceJuke->isPlaying() && !Speaking("D_Word"); }, 3));
}

TEST_F(MusicalLearningTest, TheFirstPlayPointsAtTheCentreThenItsLeftNeighbourAndNothingElseCounts) {
    Build(/*firstPlay=*/true);
    // Held as a plain pointer for the whole test; the same hand serves both tutorial steps.
    TutorialHand* hand = InGameUIManager::Instance()->TutorialHand.get();
    EXPECT_TRUE(game->IsInTutorialRoutine);
    EXPECT_FALSE(scroll->_scrollSnap->draggingEnabled()) << "the carousel is held still";
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_TRUE(game->IsNextTutorialButton(Card<MusicalLearning_Button>("Letter_A")));

    ASSERT_TRUE(h.Tap("Letter_B"));  // not the one pointed at
    // Long enough for the row to have scrolled to B if the tap had counted.
    h.StepSeconds(1.5f);
    EXPECT_EQ(scroll->GetCenteredLetter(), "A");
    EXPECT_FALSE(sounds->IsPlayingAudio);

    ASSERT_TRUE(h.Tap("Letter_A"));
    h.Step();
    EXPECT_TRUE(Speaking("A"));
    // The target does not move on with the tap: the step also waits for the hand to fade and for
    // the word label to be hidden.
    EXPECT_TRUE(game->IsNextTutorialButton(Card<MusicalLearning_Button>("Letter_A"))) << "until A has spoken";
    ASSERT_TRUE(h.StepUntil([&] { return game->IsNextTutorialButton(Song()); }, 8))
        << "then the card left of A, the song";
    EXPECT_TRUE(hand->IsShowing());
    // Dragging is still off here, but a tap on the card pointed at scrolls the row all the same.
    Centre("SongButton");
    EXPECT_TRUE(Song()->isPlaying());
    ASSERT_TRUE(h.StepUntil([&] { return !game->IsInTutorialRoutine; }, 4));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_TRUE(scroll->_scrollSnap->draggingEnabled());
    // Build left this unset for a first play, so the 1 was written by the finished tutorial.
    EXPECT_EQ(engine::Prefs::GetInt("MUSICALLEARNING_TUTORIAL_COMPLETED"), 1);
}

TEST_F(MusicalLearningTest, AnIdleReminderAtAnEndPointsAtTheCardOnScreenAndCanBeFinished) {
    Build();
    Centre("SongButton");
    h.StepUntil([&] { return !sounds->IsPlayingAudio && !audio->IsPlayingVoiceSound(); }, 6);
    // The song is panel 0, so its left neighbour would be -1 and the answer becomes 0 + 1, the
    // letter A.
    EXPECT_EQ(scroll->Tutorial_GetSideButton(true), Card<MusicalLearning_Button>("Letter_A"));
    // Idle until a reminder points at a card (the other reminder asks for a letter and waits again).
    game->_timeWithoutInteractionToRemindTutorial = 2;
    // Each reminder is a coin flip between the two kinds, so the long limit allows for several
    // letter requests in a row.
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 60));
    // Certain although the side is drawn at random: from panel 0 both directions lead to panel 1.
    EXPECT_TRUE(game->IsNextTutorialButton(Card<MusicalLearning_Button>("Letter_A")));
    auto hand = h.ScreenRect("TutorialHand");
    ASSERT_TRUE(hand);
    EXPECT_GT(hand->x, 0);
    // 1280 is the screen width set in Build.
    EXPECT_LT(hand->x, 1280) << "the hand is on screen";
    Centre("Letter_A");
    // The step ends only after A's word, and only then is dragging allowed again.
    ASSERT_TRUE(h.StepUntil([&] { return !game->IsInTutorialRoutine; }, 8));
    EXPECT_TRUE(scroll->_scrollSnap->draggingEnabled());
    // Panel 26 is Z, the last card, which tests the other end of the row.
    scroll->GoToPanel(26);
    ASSERT_TRUE(h.StepUntil(
        [&] { return scroll->_scrollSnap->isSettled() && scroll->GetCenteredLetter() == "Z"; }, 8));
    // The side is random, so one call could miss the right-hand case; 20 calls all going left has
    // a chance of about one in a million.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(scroll->Tutorial_GetSideButton(false), Card<MusicalLearning_Button>("Letter_Y"));
}

}  // namespace
}  // namespace Tumblewick::Games::MusicalLearning
