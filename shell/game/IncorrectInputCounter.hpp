// Counts a child's consecutive wrong answers and says when they call for a tutorial reminder. Kept
// apart from the game manager so the counting rule can be read and tested on its own; the threshold
// stays the game's scene value and is passed in (any negative value turns reminders off).
#pragma once

namespace Tumblewick::Games {

class IncorrectInputCounter {
  public:
    int count() const { return _consecutiveIncorrectInputs; }
    void Reset() { _consecutiveIncorrectInputs = 0; }

    // A right answer starts the count again (only while reminders are on).
    void OnCorrect(int threshold);
    // A wrong answer; true when the reminder fires now (the count then starts again). While a
    // demonstration runs the count grows but never fires, so the first wrong answer after it may.
    bool OnIncorrect(int threshold, bool inTutorialRoutine);

  private:
    int _consecutiveIncorrectInputs = 0;
};

}  // namespace Tumblewick::Games
