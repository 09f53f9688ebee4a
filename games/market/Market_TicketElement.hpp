// One line of the order ticket: a good, how many are wanted, how many are in the bag, and a tick
// once the line is complete.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "games/market/Market_Fruit.hpp"

namespace Tumblewick::Games::Market {

class Market_TicketElement : public engine::Component {
  public:
    // Scene-set.
    std::vector<engine::Handle<engine::Image>> _fruitImages;
    std::vector<Market_FruitLayout> FruitLayouts;  // indexed by quantity - 1
    engine::Handle<engine::GameObject> _completedTag;

    const Market_Fruit* Fruit() const { return _fruit; }
    bool IsCompleted() const { return _isCompleted; }
    int TotalFruitQuantity() const { return _totalFruitQuantity; }
    int FruitsLeftToComplete() const { return _totalFruitQuantity - _fruitCount; }

    void Initialize(const Market_Fruit* fruit, int quantity);
    // Answers whether this good completed the line.
    bool AddFruit();

    void OnDestroy() override;

  private:
    void SetCompleted(bool completed);

    const Market_Fruit* _fruit = nullptr;
    bool _isCompleted = false;
    int _totalFruitQuantity = 0;
    int _fruitCount = 0;
    bool _scaled = false;
    engine::TweenPtr _completedTagTween;
};

}  // namespace Tumblewick::Games::Market
