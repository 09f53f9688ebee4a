// The overlay's count of finished rounds between recommendations of another game: every few rounds of
// a visit the celebration is followed by the recommendation popup. A time-based recommendation during
// play does not touch this count.
#pragma once

namespace Tumblewick::Games {

class RecommendationRounds {
  public:
    // Rounds between recommendations; any negative value = never. The count starts again at 0.
    void Initialize(int roundsToRecommendOtherGames);
    int roundsToRecommend() const { return _roundsToRecommendOtherGames; }
    int count() const { return _roundsSinceStartedOrRecommendedGame; }

    // A round has finished (counted only while recommendations after rounds are on).
    void CountRound();
    // Whether this round's celebration is followed by the popup; when it is, the count starts again.
    bool TakeRecommendation(bool canRecommendGame);

  private:
    int _roundsToRecommendOtherGames = -1;
    int _roundsSinceStartedOrRecommendedGame = 0;
};

}  // namespace Tumblewick::Games
