// The memory game's rounds and how many pairs each holds: every few rounds the end-of-round flow runs
// and, when the child needed no reminder in that round, the next rounds hold one pair more; every
// reminder takes one extra pair away. The extra count stays within what the pictures and cards allow.
#pragma once

namespace Tumblewick::Games::MemoryAnimals {

class MemoryAnimals_Rounds {
  public:
    struct Settings {
        int startNumberOfPairs = 2;
        int maxNumberOfPairs = 8;
        int roundsToShowCelebrationAndAdvanceDifficulty = 3;
    };

    // `pairLimit`: the most pairs the scene can lay out (pictures, and cards for two of each).
    MemoryAnimals_Rounds(Settings settings, int pairLimit);

    // The smaller of the most pairs asked for and the pair limit.
    int MaxNumberOfPairs() const;
    // A new round: the count goes up, the reminder mark is cleared; answers the round's pairs.
    int StartRound();
    // Rounds 3, 6, 9 ... by default.
    bool IsCelebrationRound() const;
    // After the end-of-round flow: one pair more when this round needed no reminder.
    void RoundCelebrated();
    void Reminded();

    int numberOfPairs() const { return _numberOfPairs; }
    int roundCount() const { return _roundCount; }
    int extraPairs() const { return _extraPairs; }
    bool hadToRemindTutorialThisRound() const { return _hadToRemindTutorialThisRound; }

  private:
    Settings _settings;
    int _pairLimit;
    int _numberOfPairs = 0;
    int _roundCount = 0;
    int _extraPairs = 0;
    bool _hadToRemindTutorialThisRound = false;
};

}  // namespace Tumblewick::Games::MemoryAnimals
