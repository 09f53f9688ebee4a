// The stand: a different good in every basket, shown one basket after another, hidden all together.
#include "games/market/Market_MarketStand.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace Tumblewick::Games::Market {

// Hides every basket before the first round, so nothing shows until ShowFruits runs.
void Market_MarketStand::Awake() {
    InstantlyHideFruits();
}

void Market_MarketStand::OnDestroy() {
    if (_currentAnimationSequence) _currentAnimationSequence->Kill(false);
}

// Deals goods by drawing without replacement: each pick leaves the pool, so no entry lands in two
// baskets. The baskets and FruitsInUse hold pointers into the caller's vector, which must
// therefore outlive the round and not reallocate.
void Market_MarketStand::Initialize(const std::vector<Market_Fruit>& fruits) {
    FruitsInUse.clear();
    std::vector<const Market_Fruit*> pool;
    for (const Market_Fruit& fruit : fruits) pool.push_back(&fruit);
    for (auto& basket : _fruitBaskets) {
        // With six baskets and four goods, the last two baskets are passed over and FruitsInUse
        // ends with four entries.
        if (!basket || pool.empty()) continue;
        int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        basket->SetFruit(pool[pick]);
        FruitsInUse.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
}

// Append plays each basket after the one before it. The returned sequence is also the stored one,
// so the next show or hide kills it even if the caller still holds it.
engine::SequencePtr Market_MarketStand::ShowFruits() {
    if (_currentAnimationSequence) _currentAnimationSequence->Kill(false);
    _currentAnimationSequence = engine::Sequence::Create();
    for (auto& basket : _fruitBaskets)
        if (basket) _currentAnimationSequence->Append(basket->ShowFruits());
    return _currentAnimationSequence;
}

// Join, unlike Append above, starts all the baskets' animations together.
engine::SequencePtr Market_MarketStand::HideFruits() {
    if (_currentAnimationSequence) _currentAnimationSequence->Kill(false);
    _currentAnimationSequence = engine::Sequence::Create();
    for (auto& basket : _fruitBaskets)
        if (basket) _currentAnimationSequence->Join(basket->HideFruits());
    return _currentAnimationSequence;
}

void Market_MarketStand::InstantlyHideFruits() {
    for (auto& basket : _fruitBaskets)
        if (basket) basket->InstantlyHideFruits();
}

// Goods are matched by address, so the ticket must hold the same pointers that Initialize handed
// to the baskets.
void Market_MarketStand::StartCorrectFruitsScaleAnimations(
    const std::vector<const Market_Fruit*>& ticketFruits) {
    for (auto& basket : _fruitBaskets)
        if (basket &&
            std::find(ticketFruits.begin(), ticketFruits.end(), basket->Fruit()) != ticketFruits.end())
            basket->StartFruitsScaleAnimation();
}

Market_FruitBasket* Market_MarketStand::Tutorial_GetFruitBasketWithFruit(const Market_Fruit* fruit) const {
    for (auto& basket : _fruitBaskets)
        if (basket && basket->Fruit() == fruit) return basket.get();
    engine::Log::Warning("WARNING! No fruit basket found with fruit " +
                         std::string(FruitTypeName(fruit ? fruit->Type : Market_FruitType::None)));
    return nullptr;
}

}  // namespace Tumblewick::Games::Market
