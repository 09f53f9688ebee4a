// The memory scene played by a finger: the deal and turn timings, presses the cards refuse, a pair
// found or turned back, the first-play walk-through that only takes the pointed card, reminders that
// come mid-check and still let the round finish, leaving mid-check, and three rounds to a bigger deal.
#include <gtest/gtest.h>

#include "engine/core/Prefs.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/memoryanimals/MemoryAnimalsScene.hpp"
#include "games/memoryanimals/MemoryAnimals_Manager.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::MemoryAnimals {
namespace {

using engine::GameObject;

// Plays the real scene by stepping simulated time and tapping cards by name, then reads the
// outcome from the manager, the grid and the cards. Build comes first in each test, because it
// fills `game` and `grid`, which the helpers use unchecked. Tests of the deal and turn timings put
// the manager to sleep and drive the grid directly; the others let the round loop run and wait for
// the search to open before they press. SolveRound and FollowTheHand play a whole round, one by
// matching cards and the other by obeying the walk-through.
struct MemoryAnimalsTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    MemoryAnimals_Manager* game = nullptr;
    MemoryAnimals_Grid* grid = nullptr;

    // `play`: false leaves the game asleep, so a test drives the grid itself.
    void Build(bool firstPlay, bool play = true) {
        engine::Screen::SetSize(1280, 720);
        // Stored before the scene is built, so the game comes up as already taught and skips the
        // first walk-through.
        if (!firstPlay) engine::Prefs::SetInt("MEMORYANIMALS_TUTORIAL_COMPLETED", 1);
        h.BuildScene([] {
            Tumblewick::test::BuildAudioServices();
            BuildMemoryAnimalsScene();
        });
        game = GameObject::Find("MemoryAnimals_Manager")->GetComponent<MemoryAnimals_Manager>();
        grid = GameObject::Find("Grid")->GetComponent<MemoryAnimals_Grid>();
        if (!play) game->gameObject()->SetActive(false);
    }

    MemoryAnimals_Card* CardAt(int i) const { return grid->Card(i); }
    static std::string Name(const MemoryAnimals_Card* card) { return "Card_" + std::to_string(card->Idx()); }
    int CardCount() const { return static_cast<int>(grid->Cards().size()); }
    // A round's deck holds each picture twice, so at most one other card matches.
    MemoryAnimals_Card* PartnerOf(const MemoryAnimals_Card* card) const {
        for (auto& other : grid->Cards())
            if (other.get() != card && other->IsEqualTo(*card)) return other.get();
        return nullptr;
    }
    // A card that does not match `card`, or null.
    MemoryAnimals_Card* StrangerTo(const MemoryAnimals_Card* card) const {
        // Found cards are passed over: once one of two pairs is found, this returns a card of the
        // other pair, and nothing when both are.
        for (auto& other : grid->Cards())
            if (other.get() != card && !other->IsEqualTo(*card) && !other->Found()) return other.get();
        return nullptr;
    }
    bool WaitForSearch(float seconds = 20) {
        // Both are needed, since _searching turns true before the input opens and stays true while
        // a walk-through closes it.
        return h.StepUntil([&] { return game->Searching() && game->InputEnabled(); }, seconds);
    }
    // Asserts that the tap was delivered, not that the card took it; tests also use it for presses
    // that must be refused. A failure here returns from this helper alone.
    void Press(const MemoryAnimals_Card* card) { ASSERT_TRUE(h.Tap(Name(card))); }
    // Every pair of the round, one after another, each checked before the next.
    void SolveRound() {
        ASSERT_TRUE(WaitForSearch());
        for (auto& handle : grid->Cards()) {
            MemoryAnimals_Card* card = handle.get();
            // The partner of an earlier card is already found when the loop reaches it.
            if (card->Found()) continue;
            MemoryAnimals_Card* partner = PartnerOf(card);
            ASSERT_NE(partner, nullptr);
            Press(card);
            Press(partner);
            // Waiting here keeps the pairs apart; without it the next presses would overlap this
            // pair's check.
            ASSERT_TRUE(h.StepUntil([&] { return card->Found() && !card->IsAnimating(); }, 2));
        }
    }
    // Follows the pointing hand until the walk-through ends.
    void FollowTheHand() {
        ASSERT_TRUE(game->IsInTutorialRoutine);
        while (game->IsInTutorialRoutine) {
            auto pointed = [&] {
                // The input must be open as well: after the first press the partner is already
                // stored while the hand is still fading, and after the second press the card stays
                // stored until its pair is found.
                return (game->nextTutorialCard() && game->InputEnabled()) || !game->IsInTutorialRoutine;
            };
            ASSERT_TRUE(h.StepUntil(pointed, 5))
                << "the hand points nowhere with " << game->foundPairs() << " pairs found";
            // The walk-through may have ended during the wait, leaving no card to press.
            if (!game->IsInTutorialRoutine) break;
            Press(game->nextTutorialCard());
        }
        // The walk-through can also break off when it finds no card to point at; this shows that
        // it ended by finding the pairs.
        EXPECT_EQ(game->foundPairs(), game->rounds().numberOfPairs());
    }
};

TEST_F(MemoryAnimalsTest, TheGridHoldsSixteenSleepingCardsInPlaceOrder) {
    Build(false, false);
    ASSERT_EQ(grid->Capacity(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        MemoryAnimals_Card* card = grid->_completeGrid[i].get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Idx(), i);
        EXPECT_EQ(card->name(), "Card_" + std::to_string(i));
        EXPECT_FALSE(card->gameObject()->activeSelf());
    }
    // Sixteen cards allow 16 / 2 = 8 pairs, equal to the default limit, so this also needs at
    // least eight pictures in the scene.
    EXPECT_EQ(game->MaxNumberOfPairs(), 8);
}

TEST_F(MemoryAnimalsTest, DealingSixteenCardsTakesFourAndAQuarterSeconds) {
    Build(false, false);
    std::vector<std::string> deck;
    // Inserts each of the eight names twice, which makes sixteen entries.
    for (int i = 0; i < 8; ++i) deck.insert(deck.end(), 2, "MemoryAnimals_" + std::to_string(i));
    grid->InitializeGrid(deck);
    ASSERT_EQ(CardCount(), 16);
    std::vector<engine::Vec3> places;
    // Read before the deal starts, while the cards stand where the layout put them; the deal must
    // bring them back there.
    for (auto& card : grid->Cards()) places.push_back(card->transform()->position());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(CardAt(i)->picture().substr(0, 14), "MemoryAnimals_");
    // Every card stands on the table, big enough for a small finger.
    auto rect = h.ScreenRect("Card_15");
    ASSERT_TRUE(rect);
    EXPECT_GE(std::min(rect->width, rect->height), 120);

    engine::Transform* hand = GameObject::Find("DealersHand")->transform();
    engine::SequencePtr deal = grid->DoAppearAnimation(hand);
    // Sixteen steps of 0.25 and a closing 0.25.
    EXPECT_FLOAT_EQ(deal->Duration(true), 4.25f);
    // The last card sets off at 15 × 0.25 = 3.75 seconds, so at 4.0 it is partly on its way. The
    // next step goes to 4.35, just past the end.
    h.StepSeconds(4.0f);
    EXPECT_GT(engine::Vec3::Distance(CardAt(15)->transform()->position(), places[15]), 1)
        << "the last card is still on its way";
    h.StepSeconds(0.35f);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(CardAt(i)->transform()->localScale().x, 1, 1e-3);
        EXPECT_NEAR(CardAt(i)->transform()->position().x, places[i].x, 0.5f);
        EXPECT_NEAR(CardAt(i)->transform()->position().y, places[i].y, 0.5f);
        EXPECT_FLOAT_EQ(CardAt(i)->transform()->eulerZ(), 0);
    }
}

TEST_F(MemoryAnimalsTest, TurningFourCardsFaceUpTakesPointEightSeconds) {
    Build(false, false);
    grid->InitializeGrid(
        {"MemoryAnimals_Dog", "MemoryAnimals_Dog", "MemoryAnimals_Cat", "MemoryAnimals_Cat"});
    engine::SequencePtr show = grid->DoShowAllCardsAnimation();
    // Four steps of 0.1 and a tail of 0.5 - 0.1 = 0.4. The last card turns from 0.3 to 0.8, so it
    // is still moving at 0.7 and at rest by 0.85.
    EXPECT_FLOAT_EQ(show->Duration(true), 0.8f);
    h.StepSeconds(0.7f);
    EXPECT_TRUE(CardAt(3)->IsAnimating());
    h.StepSeconds(0.15f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(CardAt(i)->IsFaceUp());
        EXPECT_FALSE(CardAt(i)->IsAnimating());
    }
}

TEST_F(MemoryAnimalsTest, APairIsFoundHalfASecondAfterTheSecondPressAndTwoStrangersTurnBack) {
    Build(false);
    ASSERT_TRUE(WaitForSearch());
    EXPECT_EQ(CardCount(), 4) << "two pairs in the first rounds";
    MemoryAnimals_Card* a = CardAt(0);
    MemoryAnimals_Card* stranger = StrangerTo(a);
    Press(a);
    Press(stranger);
    EXPECT_TRUE(a->Checking() && stranger->Checking());
    EXPECT_TRUE(game->PairCheckPending());
    // Stops short of the 0.5 seconds a check waits, so the cards must still be up and undecided.
    h.StepSeconds(0.4f);
    EXPECT_TRUE(a->IsFaceUp() && a->Checking());
    ASSERT_TRUE(h.StepUntil([&] { return !a->Checking(); }, 0.3f));
    EXPECT_TRUE(a->IsAnimating() && stranger->IsAnimating()) << "both turn back";
    ASSERT_TRUE(h.StepUntil([&] { return !a->IsAnimating() && !stranger->IsAnimating(); }, 1));
    EXPECT_FALSE(a->IsFaceUp() || stranger->IsFaceUp());
    EXPECT_EQ(game->foundPairs(), 0);

    MemoryAnimals_Card* partner = PartnerOf(a);
    // Uses the same card again, which shows that a wrong check leaves it free to be pressed.
    Press(a);
    Press(partner);
    // The two steps, 0.4 and then 0.15, put the check at 0.5 between them: nothing is counted
    // before it and one pair after it.
    h.StepSeconds(0.4f);
    EXPECT_EQ(game->foundPairs(), 0);
    h.StepSeconds(0.15f);
    EXPECT_EQ(game->foundPairs(), 1);
    EXPECT_TRUE(a->Found() && partner->Found() && a->IsFaceUp() && partner->IsFaceUp());
}

TEST_F(MemoryAnimalsTest, PressesOnFoundOrCheckingCardsDoNothing) {
    Build(false);
    ASSERT_TRUE(WaitForSearch());
    MemoryAnimals_Card* a = CardAt(0);
    MemoryAnimals_Card* partner = PartnerOf(a);
    // Checking: a second press on the face-up card does not make it its own pair.
    Press(a);
    Press(a);
    EXPECT_FALSE(game->PairCheckPending());
    Press(partner);
    ASSERT_TRUE(h.StepUntil([&] { return a->Found() && !a->IsAnimating(); }, 2));
    // Found.
    Press(a);
    Press(partner);
    // Two accepted presses would have scheduled a check, so none pending means that both were
    // refused.
    EXPECT_FALSE(game->PairCheckPending());
    EXPECT_FALSE(a->Checking() || partner->Checking());
    // The other pair, pressed while its first card is still turning face up.
    MemoryAnimals_Card* c = StrangerTo(a);
    MemoryAnimals_Card* d = PartnerOf(c);
    ASSERT_TRUE(c && d);
    Press(c);
    EXPECT_TRUE(c->IsAnimating());
    // The second card is taken although the first is still turning; the manager does not wait
    // between the two presses.
    Press(d);
    EXPECT_TRUE(game->PairCheckPending());
    ASSERT_TRUE(h.StepUntil([&] { return game->foundPairs() == 2; }, 2));
    EXPECT_TRUE(h.StepUntil([&] { return !game->Searching(); }, 1)) << "the round is done";
}

TEST_F(MemoryAnimalsTest, ACardTurningBackRefusesAPress) {
    Build(false);
    ASSERT_TRUE(WaitForSearch());
    MemoryAnimals_Card* a = CardAt(0);
    MemoryAnimals_Card* stranger = StrangerTo(a);
    Press(a);
    Press(stranger);
    // Turning but no longer checking is the short state between a wrong check and the end of the
    // turn back.
    ASSERT_TRUE(h.StepUntil([&] { return a->IsAnimating() && !a->Checking(); }, 1));
    Press(a);
    EXPECT_FALSE(a->Checking());
    ASSERT_TRUE(h.StepUntil([&] { return !a->IsAnimating(); }, 1));
    // Face down at the end, so the refused press did not turn it up again either.
    EXPECT_FALSE(a->IsFaceUp());
}

TEST_F(MemoryAnimalsTest, TheFirstPlayWalksThroughEveryPairAndTakesOnlyThePointedCard) {
    Build(true);
    // The deal, the time to memorize and the spoken lines all come before the hand, hence the long
    // limit.
    ASSERT_TRUE(h.StepUntil([&] { return game->nextTutorialCard() && game->InputEnabled(); }, 20));
    MemoryAnimals_Card* pointed = game->nextTutorialCard();
    EXPECT_EQ(pointed, CardAt(0)) << "the first card in grid order";
    EXPECT_TRUE(InGameUIManager::Instance()->TutorialHand->IsShowing());
    // This includes the pointed card's partner, which is refused until the hand moves to it.
    for (int i = 1; i < CardCount(); ++i) {
        Press(CardAt(i));
        EXPECT_FALSE(CardAt(i)->Checking()) << "card " << i << " is not the pointed one";
    }
    Press(pointed);
    EXPECT_TRUE(pointed->Checking());
    ASSERT_TRUE(h.StepUntil([&] { return game->nextTutorialCard() == PartnerOf(pointed); }, 1));
    // Picks up in the middle of a pair, with the partner as the next card to press.
    FollowTheHand();
    ASSERT_TRUE(h.StepUntil([&] { return !game->Searching(); }, 3));
    EXPECT_FALSE(game->IsInTutorialRoutine);
    // The flag follows a half-second pause and the correct icon, so it comes some time after the
    // search closes.
    ASSERT_TRUE(
        h.StepUntil([&] { return engine::Prefs::GetInt("MEMORYANIMALS_TUTORIAL_COMPLETED", 0) == 1; }, 5))
        << "the first-play flag is stored at the end of the round";
    // The count goes up when a round starts, so 1 shows that the flag was stored before the second
    // deal.
    EXPECT_EQ(game->rounds().roundCount(), 1) << "before the next round";
}

TEST_F(MemoryAnimalsTest, AReminderWhileOneCardWaitsTurnsItBackAndStopsTheEncouragement) {
    Build(false);
    ASSERT_TRUE(WaitForSearch());
    // Not card 0, where the hand will point first, so the waiting card and the pointed card
    // differ.
    MemoryAnimals_Card* a = CardAt(1);
    Press(a);
    EXPECT_TRUE(game->Encouraging());
    // Longer than the 0.5-second flip, so the turn seen below is the one back and not the rest of
    // the turn up.
    h.StepSeconds(0.6f);
    game->RemindTutorial();
    // No time is stepped after the reminder: the walk-through turns the card back and stops the
    // lines before its first wait.
    EXPECT_FALSE(game->Encouraging());
    EXPECT_FALSE(a->Checking());
    EXPECT_TRUE(a->IsAnimating()) << "turning back";
    ASSERT_TRUE(h.StepUntil([&] { return game->nextTutorialCard() != nullptr; }, 2));
    // The hand waits for the cards to settle, so the card must be down by the time one is pointed
    // at.
    EXPECT_FALSE(a->IsFaceUp());
    FollowTheHand();
    EXPECT_TRUE(h.StepUntil([&] { return !game->Searching(); }, 3));
}

// A reminder that comes while a wrong pair waits for its check must not point at one of its cards:
// the walk-through waits for the check and the turn back, and the round always finishes.
TEST_F(MemoryAnimalsTest, ARoundAlwaysFinishesWhenAReminderComesDuringAPairCheck) {
    for (bool fromWrongPairs : {false, true}) {
        SCOPED_TRACE(fromWrongPairs ? "after a wrong pair" : "idle reminder");
        Build(false);
        // With 1, a single wrong pair is enough to bring the reminder.
        game->_incorrectInputsToRemindTutorial = fromWrongPairs ? 1 : -1;
        ASSERT_TRUE(WaitForSearch());
        MemoryAnimals_Card* a = CardAt(0);
        MemoryAnimals_Card* b = StrangerTo(a);
        Press(a);
        Press(b);
        if (fromWrongPairs) {
            // The other two cards are pressed while the first two turn back, so their check is
            // still waiting when the wrong pair's reminder comes.
            ASSERT_TRUE(h.StepUntil([&] { return a->IsAnimating() && !a->Checking(); }, 1));
            // In a two-pair round the remaining cards are the partners of a and b, so they make a
            // second wrong pair.
            for (auto& other : grid->Cards())
                if (other.get() != a && other.get() != b) Press(other.get());
            EXPECT_TRUE(game->PairCheckPending());
            ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 1));
            EXPECT_TRUE(game->PairCheckPending());
        } else {
            // Less than the 0.5-second check delay, so the reminder finds both slots empty and the
            // pair's own check has to turn the cards back.
            h.StepSeconds(0.2f);
            game->RemindTutorial();
        }
        EXPECT_TRUE(game->rounds().hadToRemindTutorialThisRound());
        FollowTheHand();
        EXPECT_TRUE(h.StepUntil([&] { return !game->Searching(); }, 3)) << "the round finishes";
        EXPECT_FALSE(game->IsInTutorialRoutine);
    }
}

// A child turning cards is not idle: the idle reminder waits until the presses stop.
TEST_F(MemoryAnimalsTest, PressesHoldTheIdleReminderBack) {
    Build(false);
    // The loop below makes nothing but wrong pairs, so a reminder for mistakes has to stay out of
    // it.
    game->_incorrectInputsToRemindTutorial = -1;
    // With a quiet time of zero the loop would not run and the test would show nothing.
    ASSERT_GT(game->_timeWithoutInteractionToRemindTutorial, 0);
    ASSERT_TRUE(WaitForSearch());
    MemoryAnimals_Card* a = CardAt(0);
    MemoryAnimals_Card* b = StrangerTo(a);
    const float quiet = game->_timeWithoutInteractionToRemindTutorial;
    // Plays for longer than the quiet time, so without the count starting over at each press a
    // reminder would come inside the loop. With a quiet time of 30, for example, it covers 45
    // seconds.
    for (float played = 0; played < quiet * 1.5f; played += 3) {
        Press(a);
        Press(b);
        // Leaves time for the check and the turn back, so the same two cards can be pressed again.
        h.StepSeconds(3);
        ASSERT_FALSE(game->IsInTutorialRoutine) << "reminded after " << played << " s of play";
    }
    EXPECT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, quiet + 1)) << "once the presses stop";
}

TEST_F(MemoryAnimalsTest, LeavingTheSceneMidCheckCallsNothingBack) {
    Build(false);
    ASSERT_TRUE(WaitForSearch());
    MemoryAnimals_Card* a = CardAt(0);
    Press(a);
    Press(PartnerOf(a));
    ASSERT_TRUE(game->PairCheckPending());
    // Kept as a bare address to ask the tween manager about; it is not dereferenced once the scene
    // is gone.
    const void* gone = game;
    // Shows that the check is registered under the game, without which the later "not tweening"
    // would prove nothing.
    ASSERT_TRUE(engine::TweenManager::IsTweening(gone));
    h.BuildScene([] {});
    // Passes the moment at which the 0.5-second check would have run.
    h.StepSeconds(1.0f);
    EXPECT_FALSE(engine::TweenManager::IsTweening(gone));
    EXPECT_EQ(GameObject::Find("MemoryAnimals_Manager"), nullptr);
}

TEST_F(MemoryAnimalsTest, ThreeRoundsWithoutRemindersEndInACelebrationAndAThreePairDeal) {
    Build(false);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(h.StepUntil([&] { return game->rounds().roundCount() == round; }, 30));
        ASSERT_TRUE(WaitForSearch(30));
        EXPECT_EQ(game->rounds().roundCount(), round);
        // Three rounds stay at two pairs; the deal grows only after the third is celebrated.
        EXPECT_EQ(CardCount(), 4);
        if (round == 1) {
            EXPECT_TRUE(engine::CanvasDrawPass::SaveScreenshot("/tmp/memoryanimals_round.png"));
        }
        SolveRound();
    }
    auto* celebration = InGameUIManager::Instance()->CelebrationManager.get();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(h.StepUntil([&] { return celebration->IsPlayingAnimation(); }, 15))
        << "round 3 is celebrated";
    // The celebration and the collecting of the cards come before the fourth round starts, hence
    // the longer limit.
    ASSERT_TRUE(h.StepUntil([&] { return game->rounds().roundCount() == 4; }, 60));
    ASSERT_TRUE(WaitForSearch(30));
    EXPECT_EQ(CardCount(), 6);
    int active = 0;
    // Counts over the whole set and not the round's list, so a card left awake from an earlier
    // round would show up here.
    for (auto& card : grid->_completeGrid) active += card->gameObject()->activeSelf();
    EXPECT_EQ(active, 6) << "the last round's cards are put away, none made";
}

}  // namespace
}  // namespace Tumblewick::Games::MemoryAnimals
