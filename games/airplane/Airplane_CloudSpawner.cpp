/*
 * Keeps a stream of clouds moving left and recycles them through a pool. Start back-fills the sky,
 * then starts two independent chains: SpawnCloud, which schedules its own next call, and a
 * per-frame routine that runs MoveClouds. A cloud is in _activeClouds while it drifts and goes to
 * _cloudPool once it passes _cloudKiller.
 */
#include "games/airplane/Airplane_CloudSpawner.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Random.hpp"
#include "games/airplane/Airplane_DriftEveryFrame.hpp"

namespace Tumblewick::Games::Airplane {

void Airplane_CloudSpawner::Start() {
    float t = engine::Random::Range(_timeBetweenCloudsRange.x, _timeBetweenCloudsRange.y);
    // Guards a range that would never step forward.
    const float step = std::max(0.1f, _timeBetweenCloudsRange.x);
    // Each pass places a cloud where it would be had it spawned t seconds ago: at speed 40, t = 5
    // puts it 200 units left of the spawn zone.
    while (t < _initialSpawnSimulatedTime) {
        if (engine::RectTransform* cloud = SpawnCloud(false)) {
            engine::Vec2 p = cloud->anchoredPosition();
            cloud->setAnchoredPosition({p.x - t * _cloudsSpeed, p.y});
        }
        t += std::max(step, engine::Random::Range(_timeBetweenCloudsRange.x, _timeBetweenCloudsRange.y));
    }
    SpawnCloud(true);
    _cloudsMovementRoutine = StartCoroutine(CloudsMovement());
}

void Airplane_CloudSpawner::OnDestroy() {
    if (_nextSpawnInvokeSequence) _nextSpawnInvokeSequence->Kill();
    if (_cloudsMovementRoutine) StopCoroutine(_cloudsMovementRoutine);
}

engine::RectTransform* Airplane_CloudSpawner::GetCloudFromPool() {
    // Pooled handles whose cloud has been destroyed are dropped on the way; a new copy is made
    // only when no live one is left.
    while (!_cloudPool.empty()) {
        engine::Handle<engine::RectTransform> first = _cloudPool.front();
        _cloudPool.erase(_cloudPool.begin());
        if (first) return first.get();
    }
    TW_CHECK(_cloudTemplate && _cloudsHolder,
             "[Airplane_CloudSpawner.GetCloudFromPool] no cloud template or holder", nullptr);
    engine::GameObject* copy = engine::GameObject::Instantiate(_cloudTemplate, _cloudsHolder.get());
    return copy ? engine::RectTransform::Of(copy) : nullptr;
}

engine::RectTransform* Airplane_CloudSpawner::SpawnCloud(bool scheduleNext) {
    engine::RectTransform* cloud = GetCloudFromPool();
    if (cloud && _spawnZoneRect) {
        engine::Vec3 zone = _spawnZoneRect->localPosition();
        float half = _spawnZoneRect->rect().height / 2;
        cloud->setLocalPosition(
            {zone.x, engine::Random::Range(zone.y - half, zone.y + half), cloud->localPosition().z});
    }
    if (cloud) {
        cloud->gameObject()->SetActive(true);
        _activeClouds.push_back(cloud);
    }
    if (scheduleNext) {
        // The callback holds a handle, not a bare this, so it does nothing if the spawner is gone
        // when the interval ends.
        engine::Handle<Airplane_CloudSpawner> self = this;
        _nextSpawnInvokeSequence = engine::Sequence::Create();
        _nextSpawnInvokeSequence
            ->AppendInterval(engine::Random::Range(_timeBetweenCloudsRange.x, _timeBetweenCloudsRange.y))
            ->AppendCallback([self] {
                if (self) self->SpawnCloud(true);
            });
    }
    return cloud;
}

engine::Routine Airplane_CloudSpawner::CloudsMovement() {
    return DriftEveryFrame([this](float, float dt) { MoveClouds(dt); });
}

void Airplane_CloudSpawner::MoveClouds(float dt) {
    _leaving.clear();
    for (auto& handle : _activeClouds) {
        engine::RectTransform* cloud = handle.get();
        if (!cloud) continue;
        engine::Vec2 p = cloud->anchoredPosition();
        cloud->setAnchoredPosition({p.x - _cloudsSpeed * dt, p.y});
        if (_cloudKiller && cloud->position().x < _cloudKiller->transform()->position().x)
            _leaving.push_back(cloud);
    }
    // Clouds are retired in a second pass because erasing from _activeClouds inside the loop above
    // would invalidate its iterators. The erase also drops handles that have died.
    for (engine::RectTransform* cloud : _leaving) {
        cloud->gameObject()->SetActive(false);
        _cloudPool.push_back(cloud);
        std::erase_if(_activeClouds, [cloud](const auto& c) { return !c || c.get() == cloud; });
    }
}

}  // namespace Tumblewick::Games::Airplane
