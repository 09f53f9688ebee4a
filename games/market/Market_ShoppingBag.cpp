/*
 * Shows the collected goods in the bag's picture slots and reports to the manager whether the
 * pointer is over the bag. Initialize empties the bag for a round, then each AddFruit fills the
 * next slot and advances the count. The endless pulse and the one-off punch both drive the bag's
 * own scale, so AddFruit ends the first before starting the second.
 */
#include "games/market/Market_ShoppingBag.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "games/market/Market_Manager.hpp"

namespace Tumblewick::Games::Market {

void Market_ShoppingBag::Start() {
    auto* manager = TumblewickBaseGame::InstanceAs<Market_Manager>();
    float s = manager ? manager->FruitSizeMultiplierUI : 1;
    for (auto& image : _fruitImages)
        if (image) image->transform()->setLocalScale({s, s, s});
}

// Only the count and the pictures are reset; a running pulse goes on until StopScaleAnimation or
// AddFruit.
void Market_ShoppingBag::Initialize() {
    _fruitCount = 0;
    for (auto& image : _fruitImages)
        if (image) image->gameObject()->SetActive(false);
}

// While input is off, enter and exit are both ignored, and the manager keeps the last value it was
// given.
void Market_ShoppingBag::OnPointerEnter(engine::PointerEventData&) {
    auto* manager = TumblewickBaseGame::InstanceAs<Market_Manager>();
    if (manager && manager->InputEnabled()) manager->SetPointerOnBag(true);
}

void Market_ShoppingBag::OnPointerExit(engine::PointerEventData&) {
    auto* manager = TumblewickBaseGame::InstanceAs<Market_Manager>();
    if (manager && manager->InputEnabled()) manager->SetPointerOnBag(false);
}

void Market_ShoppingBag::StartScaleAnimation() {
    // Two endless tweens on one scale would fight, so a repeated start replaces the earlier pulse.
    if (_scaleTween) _scaleTween->Kill(false);
    _scaleTween = engine::DOScale(transform(), 1.05f, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo);
}

void Market_ShoppingBag::StopScaleAnimation() {
    // An endless pulse has no end to jump to: the bag keeps the scale it has now.
    if (_scaleTween) _scaleTween->Kill(false);
    _scaleTween.reset();
}

void Market_ShoppingBag::AddFruit(const Market_Fruit& fruit) {
    // The count doubles as the index of the next free slot. With four slots, the fifth good finds
    // a count of 4, skips the picture and still gets the punch and the count.
    if (_fruitCount < static_cast<int>(_fruitImages.size()) && _fruitImages[_fruitCount]) {
        engine::Image* slot = _fruitImages[_fruitCount].get();
        slot->setSprite(fruit.Sprite);
        slot->transform()->setLocalEulerZ(
            engine::Random::Range(_fruitRotationRange.x, _fruitRotationRange.y));
        slot->gameObject()->SetActive(true);
    }
    // The pulse and an earlier punch end here, from the bag's rest size.
    StopScaleAnimation();
    // The punch is not kept in a field, so it is stopped through its target, the transform.
    engine::DOKill(transform(), false);
    transform()->setLocalScale({1, 1, 1});
    engine::DOPunchScale(transform(), {-0.15f, 0.15f, 0}, 0.5f, 2, 2);
    if (_particleSystem) _particleSystem->Play();
    ++_fruitCount;
}

void Market_ShoppingBag::OnDestroy() {
    if (_scaleTween) _scaleTween->Kill(false);
}

}  // namespace Tumblewick::Games::Market
