// The memory game: each round deals face-down animal cards in pairs, shows them for a moment with a
// spoken "remember", turns them over, and lets the child turn two at a time until every pair is found.
// Every few rounds end with the base game's celebration and, without a reminder, one pair more. The
// first play and every reminder walk the child through the remaining pairs with the pointing hand.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Sequence.hpp"
#include "games/memoryanimals/MemoryAnimals_Card.hpp"
#include "games/memoryanimals/MemoryAnimals_Grid.hpp"
#include "games/memoryanimals/MemoryAnimals_Rounds.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::MemoryAnimals {

class MemoryAnimals_Manager : public TumblewickBaseGame {
  public:
    // Scene-set.
    int _startNumberOfPairs = 2;
    int _maxNumberOfPairs = 8;
    int _roundsToShowCelebrationAndAdvanceDifficulty = 3;
    float _timeToMemorize = 3;
    float _timeToCheckPair = 0.5f;
    engine::Handle<MemoryAnimals_Grid> _grid;
    engine::Handle<engine::Transform> _dealersHandTransform;
    std::vector<std::string> _sprites;  // picture names; each makes at most one pair a round
    std::string _correctAudioClip;
    std::string _incorrectAudioClip;
    std::string _rememberLocalizationKey;                    // a text code and a voice key
    std::vector<std::string> _findThePairsLocalizationKeys;  // each a text code and a voice key
    std::string _tapHereVoiceKey;
    engine::Vec2 _timeForPossitiveReinforcementVoiceRange{4, 7};  // seconds, lowest and highest
    std::vector<std::string> _possitiveReinforcementVoiceKeys;

    // The most pairs a round holds: the pairs asked for, the pictures, and two cards for each pair.
    int MaxNumberOfPairs() const;
    // `pairs` different pictures, each twice, shuffled.
    static std::vector<std::string> ChooseRandomSprites(const std::vector<std::string>& sprites, int pairs);

    void StartGame() override;
    void OnCorrectInput(bool playVoiceSound) override;
    bool OnIncorrectInput(bool playVoiceSound) override;
    void RemindTutorial() override;

    // A card accepted a press.
    void PressedCard(MemoryAnimals_Card* card);
    bool IsNextTutorialCard(const MemoryAnimals_Card* card) const;

    const MemoryAnimals_Rounds& rounds() const { return _rounds; }
    int foundPairs() const { return _foundPairs; }
    // The cards are laid out face down and the child may look for pairs.
    bool Searching() const { return _searching; }
    bool PairCheckPending() const;
    // Encouragement lines come while a first card waits for its partner.
    bool Encouraging() const { return static_cast<bool>(_possitiveReinforcementRoutine); }
    MemoryAnimals_Card* nextTutorialCard() const { return _nextTutorialCard.get(); }

    void OnDestroy() override;

  private:
    void Initialize();
    engine::Routine GameloopRoutine();
    engine::Routine StartAnimations();
    engine::Routine EndAnimations();
    engine::Routine TutorialRoutine();
    engine::Routine PossitiveReinforcementRoutine();
    engine::Routine AnswerWhenTurned(engine::Handle<MemoryAnimals_Card> a,
                                     engine::Handle<MemoryAnimals_Card> b, bool same);
    engine::Routine WaitFor(const engine::SequencePtr& sequence);
    void CheckPair(int card1Idx, int card2Idx);
    void ShowCardsBackSide();
    void StopPossitiveReinforcement();
    // No pair waits for its check and no card is turning.
    bool CardsSettled() const;
    // The first card of the round, in grid order, that is not found and not `except`; with `picture`,
    // only a card showing it.
    MemoryAnimals_Card* FirstCardNotFound(const MemoryAnimals_Card* except, const std::string* picture) const;
    void ShowHandOn(const MemoryAnimals_Card* card);
    std::string Text(const std::string& code) const;
    void PlayEffect(const std::string& clip) const;

    MemoryAnimals_Rounds _rounds{{}, 0};
    int _foundPairs = 0;
    bool _searching = false;
    engine::Handle<MemoryAnimals_Card> _firstCard;
    engine::Handle<MemoryAnimals_Card> _secondCard;
    engine::Handle<MemoryAnimals_Card> _nextTutorialCard;
    engine::SequencePtr _currentAnimationSequence;
    std::vector<engine::SequencePtr> _pairChecks;
    engine::Coroutine _possitiveReinforcementRoutine;
    std::string _rememberText;
};

}  // namespace Tumblewick::Games::MemoryAnimals
