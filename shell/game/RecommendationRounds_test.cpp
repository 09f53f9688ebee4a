/*
 * Checks the round counter by itself, with no engine or scene: whole visits are played through a
 * helper that writes one character per round, and two tests follow the count step by step.
 */
#include "shell/game/RecommendationRounds.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tumblewick::Games::RecommendationRounds;

namespace {

// Rounds of one visit; each character is one round's answer: '!' the popup follows, '.' it does not.
std::string Visit(int roundsToRecommend, int rounds, bool canRecommend = true) {
    RecommendationRounds counter;
    counter.Initialize(roundsToRecommend);
    std::string out;
    for (int i = 0; i < rounds; ++i) {
        // The round is counted before the question is asked, so a limit of 1 already answers yes
        // in the first round.
        counter.CountRound();
        out += counter.TakeRecommendation(canRecommend) ? '!' : '.';
    }
    return out;
}

}  // namespace

TEST(RecommendationRounds, RoundsToRecommendTable) {
    struct Case {
        int rounds;
        bool canRecommend;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {3, true, "..!..!..!"},                     // the 3rd, 6th and 9th rounds
        {1, true, "!!!!"},      {0, true, "!!!!"},  // a count of 1 is never below 0
        {-1, true, "........"}, {-3, true, "........"},
        {2, true, ".!.!.!"},    {3, false, "........."},  // one playable game: nothing to offer
    };
    // The length of the expected string also sets how many rounds are played.
    for (const auto& c : cases)
        EXPECT_EQ(Visit(c.rounds, static_cast<int>(c.expected.size()), c.canRecommend), c.expected)
            << c.rounds << (c.canRecommend ? "" : " without another game");
}

TEST(RecommendationRounds, RoundsWithoutAnotherGameKeepCountingAndTheNextChanceTakesThem) {
    RecommendationRounds counter;
    counter.Initialize(2);
    counter.CountRound();
    counter.CountRound();
    EXPECT_FALSE(counter.TakeRecommendation(false));
    EXPECT_EQ(counter.count(), 2);
    // The refused round stays in the count: 1, 2, refused, 3, and only the accepted recommendation
    // brings it back to 0.
    counter.CountRound();
    EXPECT_TRUE(counter.TakeRecommendation(true));
    EXPECT_EQ(counter.count(), 0);
}

TEST(RecommendationRounds, InitializeStartsTheCountAgain) {
    RecommendationRounds counter;
    counter.Initialize(3);
    counter.CountRound();
    counter.CountRound();
    counter.Initialize(3);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(counter.roundsToRecommend(), 3);
    // Without the restart this would be the third round and the answer would be yes; now it is the
    // first.
    counter.CountRound();
    EXPECT_FALSE(counter.TakeRecommendation(true));
}
