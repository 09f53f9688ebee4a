// The snack: held to the animal's head it is eaten frame by frame (the animal plays its eating), away
// from the head eating pauses; its phase ends a moment after the last bite.
#pragma once
#include <vector>

#include "games/animalcare/AnimalCare_Tool.hpp"
#include "games/animalcare/AnimalCare_TreatSprites.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_TreatTool : public AnimalCare_Tool {
  public:
    static constexpr float kTimeAfterEatenToAdvance = 1.5f;

    // Scene-set.
    std::vector<AnimalCare_TreatSpritesPtr> _possibleSprites;
    float _timeToEat = 2;  // seconds over the head to eat it all

    int currentFrame() const { return _currentFrame; }
    bool finishedEating() const { return _finishedEating; }
    const AnimalCare_TreatSpritesPtr& currentSprites() const { return _currentSprites; }

    void Initialize() override;
    void StartToolEffect(AnimalCare_AnimalPart* animalPart) override;
    void StopToolEffect() override;

    void OnEnable() override;

  protected:
    engine::Routine AdvancePhaseCheck() override;

  private:
    void SetFrame(int frame);
    engine::Routine EatRoutine();

    AnimalCare_TreatSpritesPtr _currentSprites;
    int _currentFrame = 0;
    float _timeBeenEaten = 0;
    bool _finishedEating = false;
    engine::Coroutine _eatRoutine;
};

}  // namespace Tumblewick::Games::AnimalCare
