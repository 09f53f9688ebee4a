/*
 * Runs one ticket line: lays out pictures for the wanted quantity, counts goods as they arrive and
 * pops up a tag when the count is reached. Initialize restarts the line for a round, and AddFruit
 * then reports completion exactly once until the next Initialize. SetCompleted is the one place
 * that changes the completed flag, so flag and tag change together.
 */
#include "games/market/Market_TicketElement.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/market/Market_Manager.hpp"

namespace Tumblewick::Games::Market {

void Market_TicketElement::Initialize(const Market_Fruit* fruit, int quantity) {
    // The size multiplier is applied once per element, on the first Initialize; later rounds reuse
    // it.
    if (!_scaled) {
        auto* manager = TumblewickBaseGame::InstanceAs<Market_Manager>();
        float s = manager ? manager->FruitSizeMultiplierUI : 1;
        for (auto& image : _fruitImages)
            if (image) image->transform()->setLocalScale({s, s, s});
        _scaled = true;
    }
    _fruit = fruit;
    for (auto& image : _fruitImages)
        if (image && fruit) image->setSprite(fruit->Sprite);
    const std::vector<engine::Vec2>* positions = nullptr;
    // Layouts start at one good: quantity 3 reads entry 2. A quantity of 0 or above the table's
    // size leaves positions null, which hides every picture.
    if (quantity >= 1 && quantity <= static_cast<int>(FruitLayouts.size())) {
        const Market_FruitLayout& layout = FruitLayouts[quantity - 1];
        positions = fruit && fruit->IsLong ? &layout.LongFruitPositions : &layout.Positions;
    }
    for (int i = 0; i < static_cast<int>(_fruitImages.size()); ++i) {
        if (!_fruitImages[i]) continue;
        // A picture needs both a wanted good and a position, so a short position list shows fewer
        // pictures without changing the quantity counted.
        bool shown = i < quantity && positions && i < static_cast<int>(positions->size());
        if (shown)
            engine::RectTransform::Of(_fruitImages[i]->gameObject())->setAnchoredPosition((*positions)[i]);
        _fruitImages[i]->gameObject()->SetActive(shown);
    }
    _totalFruitQuantity = quantity;
    _fruitCount = 0;
    SetCompleted(false);
}

// With two wanted, the first call answers false, the second true, and a third false again without
// counting.
bool Market_TicketElement::AddFruit() {
    if (_isCompleted) return false;
    ++_fruitCount;
    if (_fruitCount < _totalFruitQuantity) return false;
    SetCompleted(true);
    return true;
}

void Market_TicketElement::SetCompleted(bool completed) {
    _isCompleted = completed;
    if (!_completedTag) return;
    if (_completedTagTween) _completedTagTween->Kill(false);
    engine::GameObject* tag = _completedTag.get();
    if (!completed) {
        tag->SetActive(false);
        return;
    }
    // The tag's own scale is read before it is zeroed, since it is the size the pop grows back to;
    // a tag already at zero grows to 1.
    engine::Vec3 scale = tag->transform()->localScale();
    if (scale.x == 0) scale = {1, 1, 1};
    tag->transform()->setLocalScale({0, 0, 0});
    _completedTagTween =
        engine::DOScale(tag->transform(), scale, 0.25f)->SetEase(engine::Ease::OutBack)->OnStart([tag] {
            tag->SetActive(true);
        });
}

void Market_TicketElement::OnDestroy() {
    if (_completedTagTween) _completedTagTween->Kill(false);
}

}  // namespace Tumblewick::Games::Market
