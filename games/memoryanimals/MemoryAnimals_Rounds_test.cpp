// How many pairs each round of the memory game holds, when its rounds end with a celebration, how
// reminders hold the count back, and the deck a round is dealt from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/testing/LogCapture.hpp"
#include "games/memoryanimals/MemoryAnimals_Manager.hpp"
#include "games/memoryanimals/MemoryAnimals_Rounds.hpp"

namespace Tumblewick::Games::MemoryAnimals {
namespace {

// Plays `rounds` rounds, with a reminder in the rounds listed; answers each round's pairs.
std::vector<int> Play(MemoryAnimals_Rounds& game, int rounds, std::set<int> remindedIn = {}) {
    std::vector<int> pairs;
    for (int r = 0; r < rounds; ++r) {
        pairs.push_back(game.StartRound());
        if (remindedIn.count(game.roundCount())) game.Reminded();
        if (game.IsCelebrationRound()) game.RoundCelebrated();
    }
    return pairs;
}

TEST(MemoryAnimalsRounds, WithoutRemindersEveryThirdRoundAddsAPairFromTwoUpToEight) {
    MemoryAnimals_Rounds game({}, 12);
    std::vector<int> pairs = Play(game, 24);
    for (int round = 1; round <= 24; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(pairs[round - 1], std::min(2 + (round - 1) / 3, 8));
    }
    EXPECT_EQ(pairs[18], 8) << "8 pairs from round 19";
}

TEST(MemoryAnimalsRounds, ThePicturesAndTheCardsLimitThePairs) {
    struct Case {
        int pairLimit;
        int maxPairs;
        int top;
    };
    for (Case c : {Case{5, 8, 5}, Case{12, 8, 8}, Case{8, 8, 8}, Case{1, 8, 1}, Case{0, 8, 0}}) {
        SCOPED_TRACE(c.pairLimit);
        MemoryAnimals_Rounds game({.maxNumberOfPairs = c.maxPairs}, c.pairLimit);
        EXPECT_EQ(game.MaxNumberOfPairs(), c.top);
        std::vector<int> pairs = Play(game, 40);
        EXPECT_EQ(*std::max_element(pairs.begin(), pairs.end()), c.top);
        EXPECT_EQ(pairs.back(), c.top);
    }
}

TEST(MemoryAnimalsRounds, AReminderTakesAnExtraPairAwayAndInTheCelebratedRoundAlsoStopsTheRise) {
    struct Case {
        std::set<int> remindedIn;
        std::vector<int> pairs;  // rounds 1 to 7
    };
    const std::map<std::string, Case> cases = {
        {"none", {{}, {2, 2, 2, 3, 3, 3, 4}}},
        // At 0 extra pairs there is nothing to take away, and round 3 still raises the count.
        {"round 2", {{2}, {2, 2, 2, 3, 3, 3, 4}}},
        {"round 3", {{3}, {2, 2, 2, 2, 2, 2, 3}}},
        // With one extra pair: a reminder in round 5 takes it away at once, round 6 brings it back.
        {"round 5", {{5}, {2, 2, 2, 3, 3, 2, 3}}},
        {"round 6", {{6}, {2, 2, 2, 3, 3, 3, 2}}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        MemoryAnimals_Rounds game({}, 12);
        EXPECT_EQ(Play(game, 7, c.remindedIn), c.pairs);
    }
}

TEST(MemoryAnimalsRounds, AtTheTopOneReminderLowersTheCountAtOnce) {
    MemoryAnimals_Rounds game({}, 12);
    Play(game, 60);
    EXPECT_EQ(game.numberOfPairs(), 8);
    EXPECT_EQ(game.extraPairs(), 6) << "never more than the limit needs";
    game.Reminded();
    EXPECT_EQ(game.StartRound(), 7);
}

TEST(MemoryAnimalsRounds, HowOftenARoundEndsWithACelebration) {
    struct Case {
        int every;
        std::vector<bool> celebrated;  // rounds 1 to 4
    };
    engine::test::LogCapture log;
    for (Case c : {Case{3, {false, false, true, false}}, Case{1, {true, true, true, true}},
                   Case{2, {false, true, false, true}}, Case{0, {true, true, true, true}}}) {
        SCOPED_TRACE(c.every);
        MemoryAnimals_Rounds game({.roundsToShowCelebrationAndAdvanceDifficulty = c.every}, 12);
        EXPECT_FALSE(game.IsCelebrationRound()) << "before the first round";
        std::vector<bool> celebrated;
        for (int r = 0; r < 4; ++r) {
            game.StartRound();
            celebrated.push_back(game.IsCelebrationRound());
        }
        EXPECT_EQ(celebrated, c.celebrated);
    }
    EXPECT_TRUE(log.Contains("rounds between celebrations must be positive"));
}

TEST(MemoryAnimalsDeck, EachPictureOfTheRoundComesTwiceAndNoPictureMakesTwoPairs) {
    engine::Random::Seed(3);
    const std::vector<std::string> pictures = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int pairs : {0, 2, 5, 8, 10, 12}) {
        SCOPED_TRACE(pairs);
        std::vector<std::string> deck = MemoryAnimals_Manager::ChooseRandomSprites(pictures, pairs);
        const int dealt = std::min(pairs, 10);
        ASSERT_EQ(deck.size(), static_cast<std::size_t>(dealt * 2));
        std::map<std::string, int> counts;
        for (auto& p : deck) ++counts[p];
        EXPECT_EQ(counts.size(), static_cast<std::size_t>(dealt));
        for (auto& [picture, n] : counts) EXPECT_EQ(n, 2) << picture;
    }
    // Over many decks every picture is drawn and the order is mixed.
    std::set<std::string> seen;
    bool mixed = false;
    for (int i = 0; i < 50; ++i) {
        auto deck = MemoryAnimals_Manager::ChooseRandomSprites(pictures, 2);
        seen.insert(deck.begin(), deck.end());
        mixed = mixed || deck[0] != deck[1];
    }
    EXPECT_EQ(seen.size(), pictures.size());
    EXPECT_TRUE(mixed);
}

}  // namespace
}  // namespace Tumblewick::Games::MemoryAnimals
