// The pool of unused cleanable objects and the list of those on the animal (oldest first), with a cap:
// at the cap one of the older half is moved to the new place instead of growing the scene. While a
// water tool is held it washes every object in reach of its cleaning spot, once a frame.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "games/animalcare/AnimalCare_CleanableObject.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_Manager;

class AnimalCare_CleanableObjectsGestor : public engine::Component {
  public:
    using ObjectHandle = engine::Handle<AnimalCare_CleanableObject>;

    // Scene-set.
    engine::ObjectTemplate _cleanableObjectTemplate;
    int _cleanableObjectsLimit = 100;

    // A new, empty active list for a new round; objects still out (brush marks on the animal that
    // leaves) go back to the pool, so nothing of one round stays in the next.
    void Initialize();
    AnimalCare_CleanableObject* SpawnCleanableObject(AnimalCare_CleanableObjectConfigPtr config,
                                                     engine::GameObject* parent);
    // The first pooled object, a new one, or at the cap one of the older half taken from the active list.
    AnimalCare_CleanableObject* GetCleanableObject();
    // Back to the pool; an object that is not on the animal (already returned) is left alone, so no
    // object is ever pooled twice.
    void RemoveCleanableObject(AnimalCare_CleanableObject* cleanableObject);
    void StartCleaning();
    void StopCleaning();
    bool IsClean() const { return !_activeCleanableObjects || _activeCleanableObjects->empty(); }

    const std::vector<ObjectHandle>& pool() const { return _cleanableObjectsPool; }
    std::vector<ObjectHandle> active() const {
        return _activeCleanableObjects.value_or(std::vector<ObjectHandle>{});
    }

  private:
    engine::Routine CleaningRoutine();
    AnimalCare_Manager* Manager();

    std::vector<ObjectHandle> _cleanableObjectsPool;
    std::optional<std::vector<ObjectHandle>> _activeCleanableObjects;
    engine::Coroutine _cleaningRoutine;
    engine::Handle<AnimalCare_Manager> _manager;
};

}  // namespace Tumblewick::Games::AnimalCare
