// A basket of the stand: its goods, their layout, their appear, hide and pulse, and the press.
#include "games/market/Market_FruitBasket.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/market/Market_Manager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::Market {

namespace {

constexpr float kLayoutDuration = 0.25f;

// Also empties the pointer, so the caller can build a new sequence at once; an empty pointer is
// fine.
void KillSequence(engine::SequencePtr& sequence, bool complete) {
    if (sequence) sequence->Kill(complete);
    sequence.reset();
}

}  // namespace

// Looked up on first use and then kept. It can still come back null, so the callers check it or
// fall back to a scale of 1.
Market_Manager* Market_FruitBasket::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<Market_Manager>();
    return _manager;
}

// Keeps the pointer and not a copy, so the good must outlive its time in the basket. Null leaves
// the old pictures and label but clears the good, which makes OnPointerDown refuse presses.
void Market_FruitBasket::SetFruit(const Market_Fruit* fruit) {
    Manager();
    _fruit = fruit;
    for (auto& image : _fruitImages)
        if (image && fruit) image->setSprite(fruit->Sprite);
    if (_goodLabel && fruit) _goodLabel->setName("Good_" + std::string(FruitTypeName(fruit->Type)));
    ResetFruits();
}

// Refills the basket without any movement: the goods jump to their places for a full count.
void Market_FruitBasket::ResetFruits() {
    _currentFruitCount = MAX_FRUITS;
    for (int i = 0; i < static_cast<int>(_fruitImages.size()); ++i)
        if (_fruitImages[i]) _fruitImages[i]->gameObject()->SetActive(i < MAX_FRUITS);
    DoAdaptToLayout(true);
}

void Market_FruitBasket::DoAdaptToLayout(bool instant) {
    // An empty basket, or a count without a layout, leaves the goods where they are. Otherwise
    // count 2 reads entry 1.
    if (_currentFruitCount <= 0 || _currentFruitCount > static_cast<int>(FruitLayouts.size())) return;
    const Market_FruitLayout& layout = FruitLayouts[_currentFruitCount - 1];
    const auto& positions = _fruit && _fruit->IsLong ? layout.LongFruitPositions : layout.Positions;
    for (int i = 0; i < _currentFruitCount && i < static_cast<int>(positions.size()) &&
                    i < static_cast<int>(_fruitImages.size());
         ++i) {
        if (!_fruitImages[i]) continue;
        auto* rect = engine::RectTransform::Of(_fruitImages[i]->gameObject());
        if (instant)
            rect->setAnchoredPosition(positions[i]);
        else
            engine::DOAnchorPos(rect, positions[i], kLayoutDuration);
    }
}

// The visible goods are slots 0 up to the count less one, so the count is also the index of the
// next free slot: with two shown, slot 2 comes on and the count becomes 3. The others then slide
// over to make room.
void Market_FruitBasket::AddFruit() {
    if (_currentFruitCount >= static_cast<int>(_fruitImages.size()) || _currentFruitCount >= MAX_FRUITS)
        return;
    if (_fruitImages[_currentFruitCount]) _fruitImages[_currentFruitCount]->gameObject()->SetActive(true);
    ++_currentFruitCount;
    DoAdaptToLayout(false);
}

// Takes the last slot away, the reverse of AddFruit, which keeps the visible slots without a gap.
void Market_FruitBasket::RemoveFruit() {
    if (_currentFruitCount <= 0) return;
    if (_currentFruitCount - 1 < static_cast<int>(_fruitImages.size()) &&
        _fruitImages[_currentFruitCount - 1])
        _fruitImages[_currentFruitCount - 1]->gameObject()->SetActive(false);
    --_currentFruitCount;
    DoAdaptToLayout(false);
}

engine::SequencePtr Market_FruitBasket::ShowFruits() {
    KillSequence(_currentAnimationSequence, false);
    _currentAnimationSequence = engine::Sequence::Create();
    float scale = Manager() ? Manager()->FruitSizeMultiplierWorld : 1;
    for (auto& image : _fruitImages) {
        if (!image) continue;
        // Copied into the callback, which then needs nothing from the basket when it fires later.
        std::string clip = _fruitAppearAudio;
        _currentAnimationSequence->Append(
            engine::DOScale(image->transform(), scale, 0.1f)->SetEase(engine::Ease::OutBack)->OnStart([clip] {
                if (auto* audio = Quenzibo::AudioManager::Instance(); audio && !clip.empty())
                    audio->PlaySound(clip, 1.0f, 0.25f);
            }));
    }
    return _currentAnimationSequence;
}

// Joined and not appended, so all goods shrink together in 0.15 s.
engine::SequencePtr Market_FruitBasket::HideFruits() {
    KillSequence(_currentAnimationSequence, false);
    _currentAnimationSequence = engine::Sequence::Create();
    for (auto& image : _fruitImages)
        if (image)
            _currentAnimationSequence->Join(
                engine::DOScale(image->transform(), 0.0f, 0.15f)->SetEase(engine::Ease::InBack));
    return _currentAnimationSequence;
}

void Market_FruitBasket::InstantlyHideFruits() {
    for (auto& image : _fruitImages)
        if (image) image->transform()->setLocalScale({0, 0, 0});
}

// Pulses the goods in turn, each 10 per cent up and back in 0.5 s, so three make a round of 1.5 s
// that repeats until stopped. It has its own sequence, apart from the one for showing and hiding.
void Market_FruitBasket::StartFruitsScaleAnimation() {
    KillSequence(_fruitsScaleSequence, false);
    float scale = Manager() ? Manager()->FruitSizeMultiplierWorld : 1;
    _fruitsScaleSequence = engine::Sequence::Create();
    for (auto& image : _fruitImages) {
        if (!image) continue;
        _fruitsScaleSequence->Append(engine::DOScale(image->transform(), scale * 1.1f, 0.25f));
        _fruitsScaleSequence->Append(engine::DOScale(image->transform(), scale, 0.25f));
    }
    _fruitsScaleSequence->SetLoops(-1, engine::LoopType::Restart);
}

void Market_FruitBasket::StopFruitsScaleAnimation() {
    KillSequence(_fruitsScaleSequence, true);
}

void Market_FruitBasket::OnPointerDown(engine::PointerEventData&) {
    Market_Manager* manager = Manager();
    if (!manager || !manager->InputEnabled() || _currentFruitCount <= 0 || !_fruit) return;
    // In the tutorial only the wanted good may be taken. The comparison is by address, so the
    // basket must hold the very object the manager points to, not an equal copy.
    if (manager->IsInTutorialRoutine && manager->TutorialFruitToGet != _fruit) return;
    manager->GrabFruit(_fruit, this);
}

void Market_FruitBasket::OnPointerUp(engine::PointerEventData&) {
    Market_Manager* manager = Manager();
    // A press that OnPointerDown refused has grabbed nothing, so its release passes without a
    // drop.
    if (manager && manager->InputEnabled() && manager->GrabbingFruit) manager->DropFruit();
}

// The pulse repeats without end, so it has to be stopped here or it would go on after the basket
// is gone.
void Market_FruitBasket::OnDestroy() {
    for (auto& image : _fruitImages)
        if (image) engine::DOKill(image->transform());
    KillSequence(_currentAnimationSequence, false);
    KillSequence(_fruitsScaleSequence, false);
}

}  // namespace Tumblewick::Games::Market
