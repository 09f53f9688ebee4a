// The stand: its baskets, each given a different good at every round set-up.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/tween/Sequence.hpp"
#include "games/market/Market_FruitBasket.hpp"

namespace Tumblewick::Games::Market {

class Market_MarketStand : public engine::Component {
  public:
    // Scene-set.
    std::vector<engine::Handle<Market_FruitBasket>> _fruitBaskets;

    // The goods on the stand this round, in basket order.
    std::vector<const Market_Fruit*> FruitsInUse;

    void Initialize(const std::vector<Market_Fruit>& fruits);
    engine::SequencePtr ShowFruits();
    engine::SequencePtr HideFruits();
    void InstantlyHideFruits();
    void StartCorrectFruitsScaleAnimations(const std::vector<const Market_Fruit*>& ticketFruits);
    Market_FruitBasket* Tutorial_GetFruitBasketWithFruit(const Market_Fruit* fruit) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SequencePtr _currentAnimationSequence;
};

}  // namespace Tumblewick::Games::Market
