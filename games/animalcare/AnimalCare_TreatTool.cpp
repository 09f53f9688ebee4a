/*
 * Turns time spent at the head into eaten frames. OnEnable picks one set of pictures, and
 * StartToolEffect runs EatRoutine, which adds up the time and calls SetFrame. When a frame has no
 * picture SetFrame sets _finishedEating, which AdvancePhaseCheck waits for and which makes
 * StartToolEffect do nothing.
 */
#include "games/animalcare/AnimalCare_TreatTool.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "games/animalcare/AnimalCare_AnimalPart.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"

namespace Tumblewick::Games::AnimalCare {

void AnimalCare_TreatTool::OnEnable() {
    if (_possibleSprites.empty()) return;
    _currentSprites = _possibleSprites[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(_possibleSprites.size())))];
    SetFrame(0);
}

void AnimalCare_TreatTool::Initialize() {
    _timeBeenEaten = 0;
    _finishedEating = false;
}

void AnimalCare_TreatTool::SetFrame(int frame) {
    _currentFrame = frame;
    std::string picture = _currentSprites ? _currentSprites->GetFrame(frame) : std::string();
    if (!_image) return;
    if (picture.empty()) {
        _image->setEnabled(false);
        _finishedEating = true;
        return;
    }
    _image->setEnabled(true);
    _image->setSprite(picture);
    _image->SetNativeSize();
}

void AnimalCare_TreatTool::StartToolEffect(AnimalCare_AnimalPart* animalPart) {
    if (_finishedEating || !animalPart || !animalPart->IsHead) return;
    _animalPart = animalPart;
    // A routine still running is stopped first; two at once would count the same time twice.
    if (_eatRoutine) StopCoroutine(_eatRoutine);
    _eatRoutine = StartCoroutine(EatRoutine());
    if (AnimalCare_Manager* manager = Manager()) manager->PlayAnimalEatAnimation();
}

void AnimalCare_TreatTool::StopToolEffect() {
    if (_eatRoutine) StopCoroutine(_eatRoutine);
    _eatRoutine = {};
    // Once the snack is gone the animal is not sent back to idle from here.
    if (!_finishedEating)
        if (AnimalCare_Manager* manager = Manager()) manager->PlayAnimalIdleAnimation();
}

engine::Routine AnimalCare_TreatTool::EatRoutine() {
    // Taken afresh on each start, so a pause away from the head is not counted.
    float lastTime = engine::Time::time();
    while (true) {
        float now = engine::Time::time();
        float dt = now - lastTime;
        lastTime = now;
        if (dt != 0 && _currentSprites && _timeToEat > 0) {
            _timeBeenEaten += dt;
            // With 4 frames and 2 seconds to eat, 0.5 s gives frame 1 and 2 s gives frame 4, one
            // past the last, which SetFrame takes as eaten up.
            int frame = static_cast<int>(_timeBeenEaten / _timeToEat *
                                         static_cast<float>(_currentSprites->TotalFrameCount()));
            if (frame != _currentFrame) SetFrame(frame);
        }
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine AnimalCare_TreatTool::AdvancePhaseCheck() {
    co_await engine::WaitUntil([this] { return _finishedEating; });
    CompleteObjective();
    co_await engine::WaitForSeconds(kTimeAfterEatenToAdvance);
    if (AnimalCare_Manager* manager = Manager()) manager->AdvancePhase();
}

}  // namespace Tumblewick::Games::AnimalCare
