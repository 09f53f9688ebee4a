// The memory game's rounds, its pair checks, its spoken lines and its tutorial.
#include "games/memoryanimals/MemoryAnimals_Manager.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/localization/Localization.hpp"
#include "shell/layout/Utilities.hpp"

namespace Tumblewick::Games::MemoryAnimals {

// Runs the game as one endless coroutine that deals a round, waits until enough pairs are found,
// collects the cards and starts again. Presses come in through PressedCard, which groups them in
// twos and schedules CheckPair on a delayed sequence. CheckPair raises _foundPairs, the counter on
// which both the round loop and the walk-through wait. _searching marks the stretch in which a
// reminder may start a walk-through beside the loop, and the two share the input switch. StartGame
// has to build _rounds before the loop starts, since the loop's first step asks it for a pair
// count.
int MemoryAnimals_Manager::MaxNumberOfPairs() const {
    int pictures = static_cast<int>(_sprites.size());
    int cards = _grid ? _grid->Capacity() : 0;
    return std::max(0, std::min({_maxNumberOfPairs, pictures, cards / 2}));
}

std::vector<std::string> MemoryAnimals_Manager::ChooseRandomSprites(const std::vector<std::string>& sprites,
                                                                    int pairs) {
    std::vector<std::string> left = sprites, deck;
    // Draws from a shrinking copy, so an entry is used at most once, and stops early when the
    // pictures run out: three pictures and five pairs asked for give six cards.
    for (int i = 0; i < pairs && !left.empty(); ++i) {
        int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        deck.push_back(left[pick]);
        deck.push_back(left[pick]);
        left.erase(left.begin() + pick);
    }
    Utilities::Shuffle(deck);
    return deck;
}

void MemoryAnimals_Manager::StartGame() {
    _rememberText = Text(_rememberLocalizationKey);
    if (_sprites.empty() || !_grid)
        engine::Log::Error("ERROR: [MemoryAnimals_Manager.StartGame] '" + name() +
                           "' needs pictures and a grid of cards; its rounds stay empty");
    // Takes both the configured limit and the one the scene can really hold. With eight pairs
    // allowed, five pictures and sixteen cards, the second is min(8, 5, 8) = 5.
    _rounds = MemoryAnimals_Rounds(
        {_startNumberOfPairs, _maxNumberOfPairs, _roundsToShowCelebrationAndAdvanceDifficulty},
        MaxNumberOfPairs());
    StartCoroutine(GameloopRoutine());
}

void MemoryAnimals_Manager::Initialize() {
    // Back to zero before the loop waits on it again; last round's count could otherwise end the
    // new round at once.
    _foundPairs = 0;
    _firstCard = _secondCard = _nextTutorialCard = nullptr;
    int pairs = _rounds.StartRound();
    if (_grid) _grid->InitializeGrid(ChooseRandomSprites(_sprites, pairs));
}

// Waits for the sequence's length in time, not for a signal from it; a null sequence costs no
// wait. The parameter is a reference, so callers await this in the same expression that builds the
// sequence, which keeps the temporary alive.
engine::Routine MemoryAnimals_Manager::WaitFor(const engine::SequencePtr& sequence) {
    _currentAnimationSequence = sequence;
    if (sequence) co_await engine::WaitForSeconds(sequence->Duration(true));
}

engine::Routine MemoryAnimals_Manager::GameloopRoutine() {
    while (true) {
        Initialize();
        co_await StartAnimations();
        _searching = true;
        // On the first play the walk-through plays the round itself. The loop waits for its end,
        // and the pair count below is then normally reached already.
        if (_inFirstTutorial) co_await TutorialRoutine();
        // Needed after a walk-through too, because that leaves the input off.
        SetInputEnabled(true);
        co_await engine::WaitUntil([this] { return _foundPairs >= _rounds.numberOfPairs(); });
        // Cleared before the closing animations, so RemindTutorial turns away a reminder that
        // comes during them.
        _searching = false;
        SetInputEnabled(false);
        co_await engine::WaitForSeconds(0.5f);
        co_await ShowCorrectIcon();
        // Comes after the round's pairs are found, so a first play left halfway does not reach it.
        if (_inFirstTutorial) SetFirstTutorialCompleted();
        if (_rounds.IsCelebrationRound()) {
            co_await EndRound();
            _rounds.RoundCelebrated();
        }
        co_await EndAnimations();
    }
}

engine::Routine MemoryAnimals_Manager::StartAnimations() {
    engine::Transform* hand = _dealersHandTransform.get();
    if (_grid) co_await WaitFor(_grid->DoAppearAnimation(hand));
    co_await engine::WaitForSeconds(0.25f);
    PlayVoiceSound(_rememberLocalizationKey, false);
    co_await ShowCenteredText(_rememberText, nullptr);
    if (_grid) co_await WaitFor(_grid->DoShowAllCardsAnimation());
    // Counts from the end of the last card's turn. Cards open and close in the same order at the
    // same spacing, so each stays up equally long: in a four-card round, 0.8 + 3 = 3.8 seconds
    // from the start of its turn up to the start of its turn down.
    co_await engine::WaitForSeconds(_timeToMemorize);
    if (_grid) co_await WaitFor(_grid->DoHideAllCardsAnimation());
    if (!_findThePairsLocalizationKeys.empty()) {
        const std::string& key = _findThePairsLocalizationKeys[engine::Random::Range(
            0, static_cast<int>(_findThePairsLocalizationKeys.size()))];
        PlayVoiceSound(key, false);
        co_await ShowCenteredText(Text(key), nullptr);
    }
}

engine::Routine MemoryAnimals_Manager::EndAnimations() {
    if (_grid) co_await WaitFor(_grid->DoDisappearAnimation(_dealersHandTransform.get()));
    co_await engine::WaitForSeconds(0.5f);
}

// Takes presses in twos. The first is remembered and starts the encouragement; the second
// schedules the check and empties both slots. It does not ask whether the card may be pressed, so
// the caller must have settled that.
void MemoryAnimals_Manager::PressedCard(MemoryAnimals_Card* card) {
    if (!card) return;
    // The child is playing: the idle reminder counts from here.
    RegisterInteraction();
    card->ShowFrontSide(false);
    card->SetChecking(true);
    if (!_firstCard) {
        _firstCard = card;
        StopPossitiveReinforcement();
        _possitiveReinforcementRoutine = StartCoroutine(PossitiveReinforcementRoutine());
        return;
    }
    _secondCard = card;
    const int first = _firstCard->Idx(), second = card->Idx();
    engine::SequencePtr check = engine::Sequence::Create();
    // Carries indices, which CheckPair looks up again in the grid when the delay is over.
    check->InsertCallback(_timeToCheckPair, [this, first, second] { CheckPair(first, second); });
    // Dies with the game: leaving the scene mid-check calls nothing back.
    engine::Targeting(check, this);
    // Drops the checks that have run, so the list does not grow through the game.
    std::erase_if(_pairChecks, [](const engine::SequencePtr& s) { return !s->IsActive(); });
    _pairChecks.push_back(check);
    // Emptied now and not in CheckPair, so the next two presses can form a pair while this one
    // still waits. That is why several checks may be pending at once.
    _firstCard = _secondCard = nullptr;
    StopPossitiveReinforcement();
}

bool MemoryAnimals_Manager::PairCheckPending() const {
    return std::any_of(_pairChecks.begin(), _pairChecks.end(),
                       [](const engine::SequencePtr& s) { return s->IsActive(); });
}

void MemoryAnimals_Manager::CheckPair(int card1Idx, int card2Idx) {
    if (!_grid) return;
    MemoryAnimals_Card* a = _grid->Card(card1Idx);
    MemoryAnimals_Card* b = _grid->Card(card2Idx);
    if (!a || !b) return;
    a->SetChecking(false);
    b->SetChecking(false);
    const bool same = a->IsEqualTo(*b);
    if (same) {
        a->SetFound(true);
        b->SetFound(true);
        // Counted at the check, not when the cards stop turning. The round loop may move on from
        // here while the spoken answer is still to come.
        ++_foundPairs;
    } else {
        a->ShowBackSide(false);
        b->ShowBackSide(false);
    }
    StartCoroutine(AnswerWhenTurned(a, b, same));
}

// Takes handles by value: they live in the coroutine across its waits, and a card destroyed
// meanwhile reads as null and no longer holds up the answer.
engine::Routine MemoryAnimals_Manager::AnswerWhenTurned(engine::Handle<MemoryAnimals_Card> a,
                                                        engine::Handle<MemoryAnimals_Card> b, bool same) {
    auto turning = [a, b] { return (a && a->IsAnimating()) || (b && b->IsAnimating()); };
    co_await engine::WaitWhile(turning);
    if (same)
        OnCorrectInput(true);
    else
        OnIncorrectInput(true);
}

void MemoryAnimals_Manager::OnCorrectInput(bool playVoiceSound) {
    PlayEffect(_correctAudioClip);
    TumblewickBaseGame::OnCorrectInput(playVoiceSound);
}

bool MemoryAnimals_Manager::OnIncorrectInput(bool playVoiceSound) {
    PlayEffect(_incorrectAudioClip);
    return TumblewickBaseGame::OnIncorrectInput(playVoiceSound);
}

// Speaks a line after each randomly drawn gap, 4 to 7 seconds by default, and draws a new gap
// every time. It has no end of its own; StopPossitiveReinforcement ends it.
engine::Routine MemoryAnimals_Manager::PossitiveReinforcementRoutine() {
    const engine::Vec2 range = _timeForPossitiveReinforcementVoiceRange;
    float noted = engine::Time::time();
    float interval = engine::Random::Range(range.x, range.y);
    while (true) {
        if (engine::Time::time() - noted > interval) {
            PlayVoiceSound(_possitiveReinforcementVoiceKeys, false);
            noted = engine::Time::time();
            interval = engine::Random::Range(range.x, range.y);
        }
        co_await engine::NextFrame();
    }
}

void MemoryAnimals_Manager::StopPossitiveReinforcement() {
    if (_possitiveReinforcementRoutine) StopCoroutine(_possitiveReinforcementRoutine);
    // Reset as well as stopped, because Encouraging() reads this handle.
    _possitiveReinforcementRoutine = {};
}

void MemoryAnimals_Manager::RemindTutorial() {
    // Only while the child is looking for pairs, and never over a walk-through already running: a
    // reminder while cards are dealt or collected would open the cards to presses out of turn.
    if (!_searching || IsInTutorialRoutine) return;
    // Recorded here and not in TutorialRoutine, so the first play's walk-through, which the loop
    // awaits directly, does not count as a reminder.
    _rounds.Reminded();
    StartCoroutine(TutorialRoutine());
}

// Turns back a first card still waiting for a partner. Cards already handed to a check have left
// these slots and are turned by CheckPair.
void MemoryAnimals_Manager::ShowCardsBackSide() {
    for (MemoryAnimals_Card* card : {_firstCard.get(), _secondCard.get()}) {
        if (!card) continue;
        card->ShowBackSide(false);
        card->SetChecking(false);
    }
    _firstCard = _secondCard = nullptr;
    StopPossitiveReinforcement();
}

bool MemoryAnimals_Manager::CardsSettled() const {
    if (PairCheckPending()) return false;
    if (!_grid) return true;
    return std::none_of(_grid->Cards().begin(), _grid->Cards().end(),
                        [](const auto& card) { return card && (card->IsAnimating() || card->Checking()); });
}

// Null for `except` or `picture` lifts that condition. Passing a card together with its own
// picture finds its partner.
MemoryAnimals_Card* MemoryAnimals_Manager::FirstCardNotFound(const MemoryAnimals_Card* except,
                                                             const std::string* picture) const {
    if (!_grid) return nullptr;
    for (const auto& handle : _grid->Cards()) {
        MemoryAnimals_Card* card = handle.get();
        if (!card || card == except || card->Found()) continue;
        if (!picture || card->picture() == *picture) return card;
    }
    return nullptr;
}

void MemoryAnimals_Manager::ShowHandOn(const MemoryAnimals_Card* card) {
    if (_tutorialHand && card)
        _tutorialHand->Show(card->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
}

bool MemoryAnimals_Manager::IsNextTutorialCard(const MemoryAnimals_Card* card) const {
    // The null test matters: outside a walk-through the stored card is null too, and a null
    // argument would match it.
    return card && _nextTutorialCard.get() == card;
}

engine::Routine MemoryAnimals_Manager::TutorialRoutine() {
    // Set before the first wait, so a second reminder cannot start another walk-through.
    IsInTutorialRoutine = true;
    ShowCardsBackSide();
    SetInputEnabled(false);
    PlayVoiceSound(_tapHereVoiceKey, false);
    // Pairs still waiting for their check and cards still turning settle first, so the hand only
    // points at a card that can take the press, and the partner it then shows is still face down.
    co_await engine::WaitUntil([this] { return CardsSettled(); });
    const float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
    while (_foundPairs < _rounds.numberOfPairs()) {
        // Starts again from the top for each pair. For Dog, Cat, Cat, Dog the hand goes to cards 0
        // and 3, then 1 and 2.
        _nextTutorialCard = FirstCardNotFound(nullptr, nullptr);
        if (!_nextTutorialCard) break;
        engine::Handle<MemoryAnimals_Card> first = _nextTutorialCard;
        ShowHandOn(first.get());
        SetInputEnabled(true);
        // A card being checked is the sign that the press was taken. A destroyed card ends the
        // wait as well.
        auto pressed = [first] { return !first || first->Checking(); };
        co_await engine::WaitUntil(pressed);
        // Off until the hand has moved, so no press lands between the two cards.
        SetInputEnabled(false);
        if (_tutorialHand) _tutorialHand->Hide();
        std::string picture = first ? first->picture() : std::string();
        _nextTutorialCard = FirstCardNotFound(first.get(), &picture);
        if (!_nextTutorialCard) break;
        engine::Handle<MemoryAnimals_Card> second = _nextTutorialCard;
        co_await engine::WaitForSeconds(fade);
        ShowHandOn(second.get());
        SetInputEnabled(true);
        auto secondPressed = [second] { return !second || second->Checking(); };
        co_await engine::WaitUntil(secondPressed);
        SetInputEnabled(false);
        // The pair is marked found only by its delayed check. Looping sooner would make
        // FirstCardNotFound return the same first card again.
        auto bothFound = [first, second] { return !first || !second || (first->Found() && second->Found()); };
        co_await engine::WaitUntil(bothFound);
        if (_tutorialHand) _tutorialHand->Hide();
    }
    _nextTutorialCard = nullptr;
    IsInTutorialRoutine = false;
}

std::string MemoryAnimals_Manager::Text(const std::string& code) const {
    // Without a localization service the code itself is shown as the text.
    auto* texts = Quenzibo::Localization::Instance();
    return texts ? texts->GetText(code) : code;
}

void MemoryAnimals_Manager::PlayEffect(const std::string& clip) const {
    if (auto* audio = Quenzibo::AudioManager::Instance(); audio && !clip.empty())
        audio->PlaySound(clip, 1.0f);
}

void MemoryAnimals_Manager::OnDestroy() {
    if (_currentAnimationSequence) _currentAnimationSequence->Kill(false);
    // The check callbacks hold a plain `this`, so none may run after the manager is gone.
    for (auto& check : _pairChecks)
        if (check->IsActive()) check->Kill(false);
    _pairChecks.clear();
}

}  // namespace Tumblewick::Games::MemoryAnimals
