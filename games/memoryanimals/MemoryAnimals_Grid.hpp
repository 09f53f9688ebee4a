// The memory game's table: every card a round can need is built with the scene, inactive; each round
// wakes the first ones, gives them the round's pictures and lets the grid fitter lay them out. It also
// builds the sequences that deal, collect, show and hide the round's cards, one card after another.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Sequence.hpp"
#include "games/memoryanimals/MemoryAnimals_Card.hpp"
#include "shell/layout/AdaptiveFlexibleGridFitter.hpp"

namespace Tumblewick::Games::MemoryAnimals {

class MemoryAnimals_Grid : public engine::Component {
  public:
    using CardHandle = engine::Handle<MemoryAnimals_Card>;

    // Scene-set.
    engine::Handle<Quarrow::AdaptiveFlexibleGridFitter> _gridFitter;
    std::vector<CardHandle> _completeGrid;  // card i has _idx i
    float CardFlipDuration = 0.5f;

    // This round's cards, in grid order.
    const std::vector<CardHandle>& Cards() const { return _cards; }
    // The card at that index of this round, or null.
    MemoryAnimals_Card* Card(int idx) const;
    int Capacity() const { return static_cast<int>(_completeGrid.size()); }

    // Puts away the last round's cards and deals `deck` (a picture per card) onto the first cards.
    void InitializeGrid(std::vector<std::string> deck);
    engine::SequencePtr DoAppearAnimation(engine::Transform* hand);
    engine::SequencePtr DoDisappearAnimation(engine::Transform* hand);
    engine::SequencePtr DoShowAllCardsAnimation();
    engine::SequencePtr DoHideAllCardsAnimation();

    void OnDestroy() override;

  private:
    engine::SequencePtr Keep(engine::SequencePtr sequence);
    engine::SequencePtr TurnAll(bool faceUp);

    std::vector<CardHandle> _cards;
    engine::SequencePtr _currentAnimationSequence;
};

}  // namespace Tumblewick::Games::MemoryAnimals
