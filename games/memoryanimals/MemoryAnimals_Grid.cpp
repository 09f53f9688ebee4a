// The memory game's table: a round's cards and the sequences that move them all.
#include "games/memoryanimals/MemoryAnimals_Grid.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"

namespace Tumblewick::Games::MemoryAnimals {

// Keeps the round's cards as a list of handles into the scene's fixed set and builds the sequences
// that move them. InitializeGrid refills that list, so it has to run before a sequence is built;
// the builders walk whatever the list holds at that moment. Their sequence goes out through Keep,
// which leaves the newest one where OnDestroy can kill it.
MemoryAnimals_Card* MemoryAnimals_Grid::Card(int idx) const {
    TW_CHECK_INDEX(idx, _cards.size(), "[MemoryAnimals_Grid.Card] no card", nullptr);
    return _cards[idx].get();
}

void MemoryAnimals_Grid::InitializeGrid(std::vector<std::string> deck) {
    for (auto& card : _cards)
        if (card) card->gameObject()->SetActive(false);
    _cards.clear();
    if (deck.size() > _completeGrid.size()) {
        engine::Log::Error("ERROR: [MemoryAnimals_Grid.InitializeGrid] " + std::to_string(deck.size()) +
                           " pictures for " + std::to_string(_completeGrid.size()) +
                           " cards; the last pictures are left out");
        deck.resize(_completeGrid.size());
    }
    // Counted before the loop because each pass erases a picture: a test against deck.size() would
    // end a four-card deal after two cards.
    const std::size_t count = deck.size();
    for (std::size_t j = 0; j < count; ++j) {
        MemoryAnimals_Card* card = _completeGrid[j].get();
        int pick = engine::Random::Range(0, static_cast<int>(deck.size()));
        std::string picture = deck[pick];
        deck.erase(deck.begin() + pick);
        if (!card) continue;
        card->gameObject()->SetActive(true);
        card->Initialize(picture);
        _cards.push_back(card);
    }
    if (_gridFitter) _gridFitter->FitGrid();
}

engine::SequencePtr MemoryAnimals_Grid::Keep(engine::SequencePtr sequence) {
    engine::Targeting(sequence, this);
    _currentAnimationSequence = sequence;
    return sequence;
}

engine::SequencePtr MemoryAnimals_Grid::DoAppearAnimation(engine::Transform* hand) {
    engine::SequencePtr sequence = engine::Sequence::Create();
    engine::Handle<engine::Transform> from = hand;
    for (CardHandle card : _cards) {
        if (!card) continue;
        // Shrunk while the sequence is being built, so a card waiting for its turn does not
        // already show at its place.
        card->transform()->setLocalScale(engine::Vec3{0, 0, 0});
        sequence->AppendCallback([card, from] {
            if (card) card->DoAppearAnimation(from.get());
        });
        sequence->AppendInterval(0.25f);
    }
    // Sixteen cards give 16 × 0.25 + 0.25 = 4.25 seconds.
    sequence->AppendInterval(0.25f);
    return Keep(sequence);
}

engine::SequencePtr MemoryAnimals_Grid::DoDisappearAnimation(engine::Transform* hand) {
    engine::SequencePtr sequence = engine::Sequence::Create();
    engine::Handle<engine::Transform> to = hand;
    // Collects in the reverse of the deal, last card first. Four cards take 4 × 0.15 + 0.35 = 0.95
    // seconds.
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) {
        CardHandle card = *it;
        sequence->AppendCallback([card, to] {
            if (card) card->DoDisappearAnimation(to.get());
        });
        sequence->AppendInterval(0.15f);
    }
    sequence->AppendInterval(0.35f);
    return Keep(sequence);
}

engine::SequencePtr MemoryAnimals_Grid::TurnAll(bool faceUp) {
    engine::SequencePtr sequence = engine::Sequence::Create();
    for (CardHandle card : _cards) {
        sequence->AppendCallback([card, faceUp] {
            if (!card) return;
            if (faceUp)
                card->ShowFrontSide(false);
            else
                card->ShowBackSide(false);
        });
        sequence->AppendInterval(0.1f);
    }
    // Ends as the last card's turn ends.
    sequence->AppendInterval(std::max(0.0f, CardFlipDuration - 0.1f));
    return Keep(sequence);
}

engine::SequencePtr MemoryAnimals_Grid::DoShowAllCardsAnimation() {
    return TurnAll(true);
}

engine::SequencePtr MemoryAnimals_Grid::DoHideAllCardsAnimation() {
    return TurnAll(false);
}

void MemoryAnimals_Grid::OnDestroy() {
    if (_currentAnimationSequence) _currentAnimationSequence->Kill(false);
}

}  // namespace Tumblewick::Games::MemoryAnimals
