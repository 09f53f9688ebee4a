// The clocks of one visit to a game scene, in scaled game time: when the game and the current round
// started, when the child last touched, and when another game was last recommended. It answers when the
// idle reminder and the time-based recommendation are due; the game manager acts on the answers.
#pragma once

namespace Tumblewick::Games {

class PlayClock {
  public:
    // The time-based recommendation waits until the child has not touched for this long.
    static constexpr float kQuietSecondsBeforeRecommendation = 5.0f;

    // The start sequence reached its time stamp: game, round and recommendation clocks start now.
    void StartGame(float now);
    void StartRound(float now);
    void RegisterInteraction(float now) { _timeAtLastInteraction = now; }
    void Recommended(float now) { _timeAtRoundStartOrGameRecommended = now; }

    bool gameStarted() const { return started_; }
    // Seconds since the game started; 0 before it has (a scene left while it still waited).
    float PlayedSeconds(float now) const;
    float RoundSeconds(float now) const { return now - _timeAtRoundStart; }
    float timeAtLastInteraction() const { return _timeAtLastInteraction; }

    // A negative `threshold` never reminds; an open recommendation popup holds the reminder.
    bool IdleReminderDue(float now, float threshold, bool recommendationOpen) const;
    // A negative `interval` never recommends; nor does an open popup, a catalogue with nothing else
    // to offer, or a child who touched less than kQuietSecondsBeforeRecommendation ago.
    bool RecommendationDue(float now, int interval, bool recommendationOpen, bool canRecommend) const;

  private:
    bool started_ = false;
    float _timeAtGameStart = 0;
    float _timeAtRoundStart = 0;
    float _timeAtLastInteraction = 0;
    float _timeAtRoundStartOrGameRecommended = 0;
};

}  // namespace Tumblewick::Games
