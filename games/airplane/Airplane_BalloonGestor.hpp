// The balloons of the sky: a pool of balloons, the spawner that decides for each new one whether it
// shows the round's objective (never more than a few wrong ones in a row) and the movement that
// drifts every balloon left with a gentle sway and takes back those that leave the screen.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/airplane/Airplane_Balloon.hpp"
#include "games/airplane/Airplane_ObjectiveCategory.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Manager;

class Airplane_BalloonGestor : public engine::Component {
  public:
    // Scene-set.
    engine::ObjectTemplate _balloonTemplate;
    engine::Handle<engine::GameObject> _balloonsHolder;
    engine::Vec2 _timeBetweenBalloonsRange{2.5f, 3.5f};
    float _probabilityOfCorrectBalloonPercentage = 50;
    int _maxConsecutiveIncorrectBalloons = 3;
    engine::Handle<engine::RectTransform> _spawnZoneRect;
    Airplane_ColorPtr _defaultSpriteObjectiveColor;
    float _balloonVerticalMovementAmplitude = 0.5f;
    float _balloonVerticalMovementFrequency = 3;
    engine::Handle<engine::GameObject> _balloonKiller;
    std::vector<engine::Handle<Airplane_Balloon>> _balloonPool;

    bool Spawning = false;
    bool Moving() const { return static_cast<bool>(_balloonsMovementRoutine); }
    const std::vector<engine::Handle<Airplane_Balloon>>& ActiveBalloons() const { return _activeBalloons; }
    int IncorrectBalloonsCount() const { return _incorrectBalloonsCount; }

    void StartSpawningBalloons();
    void StopSpawningBalloons();
    void StartBalloonsMovement();
    void StopBalloonsMovement();
    void SpawnBalloon();
    void InitializeBalloon(Airplane_Balloon* balloon, bool forceCorrect);
    void PositionBalloon(Airplane_Balloon* balloon);
    void InvokeNextSpawnBalloon();
    // Kills the pending spawn timer.
    void KillNextSpawn();
    Airplane_Balloon* GetBalloonFromPool();
    bool IsBalloonOut(const Airplane_Balloon* balloon) const;
    void DespawnBalloon(Airplane_Balloon* balloon);
    void FadeAndDespawnAllActiveBalloons();
    Airplane_Balloon* Tutorial_SpawnCorrectBalloon();
    bool Tutorial_IsBalloonActive(const Airplane_Balloon* balloon) const;

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine BalloonsMovement();
    void MoveBalloons(float now, float dt);
    Airplane_Manager* Manager();
    void Activate(Airplane_Balloon* balloon);

    std::vector<engine::Handle<Airplane_Balloon>> _activeBalloons;
    std::vector<Airplane_Balloon*> _leaving;  // collected in a pass, taken back after it
    engine::Coroutine _balloonsMovementRoutine;
    engine::SequencePtr _nextSpawnInvokeSequence;
    int _incorrectBalloonsCount = 0;
    int _balloonsMade = 0;
    engine::Handle<Airplane_Manager> _manager;
};

}  // namespace Tumblewick::Games::Airplane
