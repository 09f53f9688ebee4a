// A tool that leaves cleanable objects along the finger's path over the animal (the soap's foam, the
// brush's marks): one as soon as it touches a part, then one after every stretch of travel. Its phase
// is over once enough have been left and the tool has been let go.
#pragma once
#include "engine/core/Math.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectConfig.hpp"
#include "games/animalcare/AnimalCare_Tool.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_CleanableObjectSpawnerTool : public AnimalCare_Tool {
  public:
    // Scene-set.
    int _spawnsToAdvancePhase = 25;
    engine::Vec2 _distanceTravelToSpawnRange{30, 50};  // world units between two objects
    AnimalCare_CleanableObjectConfigPtr _cleanableObjectConfig;

    int spawnsCount() const { return _spawnsCount; }

    void Initialize() override { _spawnsCount = 0; }
    void StartToolEffect(AnimalCare_AnimalPart* animalPart) override;
    void StopToolEffect() override;

  protected:
    engine::Routine AdvancePhaseCheck() override;

  private:
    void Spawn(engine::Vec2 worldPoint);
    engine::Routine SpawningRoutine();
    static engine::Vec2 FingerPosition();

    float _distanceTravelToSpawn = 1;
    engine::Vec2 _lastSpawnPosition;
    int _spawnsCount = 0;
    engine::Coroutine _spawningRoutine;
};

}  // namespace Tumblewick::Games::AnimalCare
