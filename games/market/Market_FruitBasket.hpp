// A basket of the stand, full of one good: pressed, it lets a good go to the finger; a good sent back
// returns to it. Its goods swell one after another while the ticket still wants them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "games/market/Market_Fruit.hpp"

namespace Tumblewick::Games::Market {

class Market_Manager;

class Market_FruitBasket : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
  public:
    static constexpr int MAX_FRUITS = 3;

    // Scene-set.
    std::vector<engine::Handle<engine::Image>> _fruitImages;
    std::vector<Market_FruitLayout> FruitLayouts;
    std::string _fruitAppearAudio;
    // Renamed "Good_<Type>" for the good the basket holds, so a dump of the scene shows it.
    engine::Handle<engine::GameObject> _goodLabel;

    const Market_Fruit* Fruit() const { return _fruit; }
    int FruitCount() const { return _currentFruitCount; }

    void SetFruit(const Market_Fruit* fruit);
    void ResetFruits();
    void AddFruit();
    void RemoveFruit();
    engine::SequencePtr ShowFruits();
    engine::SequencePtr HideFruits();
    void InstantlyHideFruits();
    void StartFruitsScaleAnimation();
    void StopFruitsScaleAnimation();
    bool IsPulsing() const { return _fruitsScaleSequence && _fruitsScaleSequence->IsActive(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

  private:
    Market_Manager* Manager();
    void DoAdaptToLayout(bool instant);

    const Market_Fruit* _fruit = nullptr;
    int _currentFruitCount = 0;
    engine::SequencePtr _currentAnimationSequence;
    engine::SequencePtr _fruitsScaleSequence;
    Market_Manager* _manager = nullptr;
};

}  // namespace Tumblewick::Games::Market
