// The every-few-rounds rule of the in-game overlay.
#include "shell/game/RecommendationRounds.hpp"

namespace Tumblewick::Games {

void RecommendationRounds::Initialize(int roundsToRecommendOtherGames) {
    _roundsToRecommendOtherGames = roundsToRecommendOtherGames;
    _roundsSinceStartedOrRecommendedGame = 0;
}

void RecommendationRounds::CountRound() {
    if (_roundsToRecommendOtherGames >= 0) ++_roundsSinceStartedOrRecommendedGame;
}

bool RecommendationRounds::TakeRecommendation(bool canRecommendGame) {
    // A refusal leaves the count alone, so a missed chance is taken at the next allowed round:
    // with a limit of 2, a refusal at 2 becomes a yes at 3, and the count then drops to 0.
    if (_roundsToRecommendOtherGames < 0 ||
        _roundsSinceStartedOrRecommendedGame < _roundsToRecommendOtherGames || !canRecommendGame)
        return false;
    _roundsSinceStartedOrRecommendedGame = 0;
    return true;
}

}  // namespace Tumblewick::Games
