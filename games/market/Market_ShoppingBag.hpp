// The shopping bag: it tells the game when the finger is over it, and shows each good put in, slot by
// slot. A good beyond the last slot is still taken (it counts on the ticket) without a picture.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "games/market/Market_Fruit.hpp"

namespace Tumblewick::Games::Market {

class Market_ShoppingBag : public engine::Component,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
  public:
    // Scene-set.
    std::vector<engine::Handle<engine::Image>> _fruitImages;
    engine::Vec2 _fruitRotationRange{-20, 20};
    engine::Handle<engine::GameObject> Center;  // where the hand's path ends
    engine::Handle<engine::ParticleSystem> _particleSystem;

    int FruitCount() const { return _fruitCount; }

    void Initialize();
    void AddFruit(const Market_Fruit& fruit);
    void StartScaleAnimation();
    void StopScaleAnimation();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Start() override;
    void OnDestroy() override;

  private:
    int _fruitCount = 0;
    engine::TweenPtr _scaleTween;
};

}  // namespace Tumblewick::Games::Market
