// The wrong-answer rule of the base mini-game.
#include "shell/game/IncorrectInputCounter.hpp"

namespace Tumblewick::Games {

void IncorrectInputCounter::OnCorrect(int threshold) {
    if (threshold >= 0) _consecutiveIncorrectInputs = 0;
}

bool IncorrectInputCounter::OnIncorrect(int threshold, bool inTutorialRoutine) {
    if (threshold < 0) return false;
    ++_consecutiveIncorrectInputs;
    // With threshold 3, six wrong answers fire at the third and the sixth. Threshold 0 acts like
    // 1, because the count is raised before it is compared.
    if (_consecutiveIncorrectInputs < threshold || inTutorialRoutine) return false;
    _consecutiveIncorrectInputs = 0;
    return true;
}

}  // namespace Tumblewick::Games
