// The idle and recommendation timing rules of the base mini-game.
#include "shell/game/PlayClock.hpp"

namespace Tumblewick::Games {

void PlayClock::StartGame(float now) {
    started_ = true;
    _timeAtGameStart = now;
    StartRound(now);
}

void PlayClock::StartRound(float now) {
    _timeAtRoundStart = now;
    // A new round also restarts the wait for the next recommendation.
    _timeAtRoundStartOrGameRecommended = now;
}

float PlayClock::PlayedSeconds(float now) const {
    return started_ ? now - _timeAtGameStart : 0.0f;
}

bool PlayClock::IdleReminderDue(float now, float threshold, bool recommendationOpen) const {
    // Idle time runs from the last RegisterInteraction; starting a game or round does not restart
    // it.
    return threshold >= 0 && now - _timeAtLastInteraction >= threshold && !recommendationOpen;
}

bool PlayClock::RecommendationDue(float now, int interval, bool recommendationOpen, bool canRecommend) const {
    // Both waits must be over: with interval 60, a round begun at 0 and a touch at 57, it is due
    // at 62.
    return interval >= 0 && now - _timeAtRoundStartOrGameRecommended >= static_cast<float>(interval) &&
           !recommendationOpen && canRecommend &&
           now - _timeAtLastInteraction >= kQuietSecondsBeforeRecommendation;
}

}  // namespace Tumblewick::Games
