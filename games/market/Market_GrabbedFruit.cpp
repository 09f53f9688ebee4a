/*
 * Shows the held good at the finger on a grab and hides it on a drop; a drop leaves the good and
 * its basket recorded.
 */
#include "games/market/Market_GrabbedFruit.hpp"

#include "engine/core/GameObject.hpp"
#include "games/market/Market_Manager.hpp"

namespace Tumblewick::Games::Market {

void Market_GrabbedFruit::Grab(const Market_Fruit* fruit, Market_FruitBasket* basket) {
    // Scaled on the first grab rather than earlier, when the manager's Awake has fitted the
    // multiplier to the screen.
    if (!_scaled) {
        if (auto* manager = TumblewickBaseGame::InstanceAs<Market_Manager>()) {
            float s = manager->FruitSizeMultiplierWorld;
            transform()->setLocalScale({s, s, s});
        }
        _scaled = true;
    }
    _fruit = fruit;
    _fruitBasket = basket;
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();
    if (_followPointer) _followPointer->setEnabled(true);
    if (_image && fruit) _image->setSprite(fruit->Sprite);
}

void Market_GrabbedFruit::Drop() {
    if (_followPointer) _followPointer->setEnabled(false);
    gameObject()->SetActive(false);
}

}  // namespace Tumblewick::Games::Market
