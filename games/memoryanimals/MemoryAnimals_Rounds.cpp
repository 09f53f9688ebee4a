/*
 * Keeps the pair count of a memory game in step with how the child copes. Play runs in a loop:
 * StartRound turns the extra pairs earned so far into the round's count, Reminded may lower them
 * during the round, and RoundCelebrated may raise them after a round that IsCelebrationRound picks
 * out. A change to the extra pairs shows only at the next StartRound.
 */
#include "games/memoryanimals/MemoryAnimals_Rounds.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace Tumblewick::Games::MemoryAnimals {

MemoryAnimals_Rounds::MemoryAnimals_Rounds(Settings settings, int pairLimit)
    : _settings(settings), _pairLimit(std::max(0, pairLimit)) {
    // IsCelebrationRound divides by this setting, so zero must not get past here; with 1 every
    // round counts.
    if (_settings.roundsToShowCelebrationAndAdvanceDifficulty <= 0) {
        engine::Log::Warning(
            "WARNING: [MemoryAnimals_Rounds] rounds between celebrations must be positive, not " +
            std::to_string(_settings.roundsToShowCelebrationAndAdvanceDifficulty) +
            "; every round ends with one");
        _settings.roundsToShowCelebrationAndAdvanceDifficulty = 1;
    }
}

int MemoryAnimals_Rounds::MaxNumberOfPairs() const {
    return std::max(0, std::min(_settings.maxNumberOfPairs, _pairLimit));
}

int MemoryAnimals_Rounds::StartRound() {
    _hadToRemindTutorialThisRound = false;
    ++_roundCount;
    // With a start of 2, 3 extra pairs and a limit of 4, the round gets 4 pairs, not 5.
    _numberOfPairs = std::clamp(_settings.startNumberOfPairs + _extraPairs, 0, MaxNumberOfPairs());
    return _numberOfPairs;
}

bool MemoryAnimals_Rounds::IsCelebrationRound() const {
    return _roundCount > 0 && _roundCount % _settings.roundsToShowCelebrationAndAdvanceDifficulty == 0;
}

void MemoryAnimals_Rounds::RoundCelebrated() {
    if (_hadToRemindTutorialThisRound) return;
    // No higher than the limit needs, so the first reminder at the top lowers the count at once.
    const int mostExtra = std::max(0, MaxNumberOfPairs() - _settings.startNumberOfPairs);
    _extraPairs = std::min(_extraPairs + 1, mostExtra);
}

void MemoryAnimals_Rounds::Reminded() {
    _hadToRemindTutorialThisRound = true;
    // Each call takes one pair, so two reminders in one round turn 3 extra pairs into 1.
    if (_extraPairs > 0) --_extraPairs;
}

}  // namespace Tumblewick::Games::MemoryAnimals
