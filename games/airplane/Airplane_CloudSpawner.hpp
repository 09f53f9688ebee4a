// The clouds behind the balloons: they drift left at one speed, independent of rounds, and the sky
// starts already full, as if they had been coming for a while.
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

namespace Tumblewick::Games::Airplane {

class Airplane_CloudSpawner : public engine::Component {
  public:
    // Scene-set.
    engine::ObjectTemplate _cloudTemplate;
    engine::Handle<engine::GameObject> _cloudsHolder;
    engine::Vec2 _timeBetweenCloudsRange{3, 6};
    float _cloudsSpeed = 40;
    engine::Handle<engine::RectTransform> _spawnZoneRect;
    float _initialSpawnSimulatedTime = 40;
    engine::Handle<engine::GameObject> _cloudKiller;
    std::vector<engine::Handle<engine::RectTransform>> _cloudPool;

    const std::vector<engine::Handle<engine::RectTransform>>& ActiveClouds() const { return _activeClouds; }

    void Start() override;
    void OnDestroy() override;

  private:
    engine::RectTransform* SpawnCloud(bool scheduleNext);
    engine::RectTransform* GetCloudFromPool();
    engine::Routine CloudsMovement();
    void MoveClouds(float dt);

    std::vector<engine::Handle<engine::RectTransform>> _activeClouds;
    std::vector<engine::RectTransform*> _leaving;
    engine::Coroutine _cloudsMovementRoutine;
    engine::SequencePtr _nextSpawnInvokeSequence;
};

}  // namespace Tumblewick::Games::Airplane
