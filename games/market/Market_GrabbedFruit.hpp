// The good under the finger while it is dragged from its basket.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "games/market/Market_Fruit.hpp"
#include "shell/fx/FollowPointer.hpp"

namespace Tumblewick::Games::Market {

class Market_FruitBasket;

class Market_GrabbedFruit : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _image;
    // Grab switches it on and Drop switches it off, together with the whole object.
    engine::Handle<FollowPointer> _followPointer;

    const Market_Fruit* Fruit() const { return _fruit; }
    Market_FruitBasket* FruitBasket() const { return _fruitBasket; }

    void Grab(const Market_Fruit* fruit, Market_FruitBasket* basket);
    void Drop();

  private:
    // Not owned here. Drop does not clear it, so it names the last good held, not proof that one
    // is held now.
    const Market_Fruit* _fruit = nullptr;
    Market_FruitBasket* _fruitBasket = nullptr;
    // Set by the first Grab, so later ones leave the scale alone.
    bool _scaled = false;
};

}  // namespace Tumblewick::Games::Market
