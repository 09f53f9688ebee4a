// Handing out, taking back and washing the cleanable objects.
#include "games/animalcare/AnimalCare_CleanableObjectsGestor.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"
#include "games/animalcare/AnimalCare_WaterTool.hpp"

namespace Tumblewick::Games::AnimalCare {

// Looked up on first use and kept; an empty handle leads to another lookup, and the result can
// still be null.
AnimalCare_Manager* AnimalCare_CleanableObjectsGestor::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<AnimalCare_Manager>();
    return _manager.get();
}

void AnimalCare_CleanableObjectsGestor::Initialize() {
    // Walks a copy, because RemoveCleanableObject erases from the active list and would invalidate
    // the loop's iterators.
    if (_activeCleanableObjects)
        for (const ObjectHandle& leftover : std::vector<ObjectHandle>(*_activeCleanableObjects))
            RemoveCleanableObject(leftover.get());
    _activeCleanableObjects.emplace();
}

// The returned object is on neither list. The caller has to put it on the active one, as
// SpawnCleanableObject does, or RemoveCleanableObject will ignore it.
AnimalCare_CleanableObject* AnimalCare_CleanableObjectsGestor::GetCleanableObject() {
    if (!_activeCleanableObjects) _activeCleanableObjects.emplace();
    std::vector<ObjectHandle>& active = *_activeCleanableObjects;
    // Objects destroyed elsewhere leave empty handles. Dropping them first keeps the count against
    // the cap true and makes the pool's front usable without a check.
    std::erase_if(active, [](const ObjectHandle& o) { return !o; });
    std::erase_if(_cleanableObjectsPool, [](const ObjectHandle& o) { return !o; });
    // With fewer than two active objects the older half would be empty (1 / 2 is 0), so even a
    // limit of 0 or 1 lets a second object out before recycling starts.
    if (static_cast<int>(active.size()) < _cleanableObjectsLimit || active.size() < 2) {
        if (!_cleanableObjectsPool.empty()) {
            AnimalCare_CleanableObject* object = _cleanableObjectsPool.front().get();
            _cleanableObjectsPool.erase(_cleanableObjectsPool.begin());
            object->gameObject()->SetActive(true);
            return object;
        }
        engine::GameObject* made =
            _cleanableObjectTemplate ? engine::GameObject::Instantiate(_cleanableObjectTemplate, gameObject())
                                     : nullptr;
        auto* object = made ? made->GetComponent<AnimalCare_CleanableObject>() : nullptr;
        if (!object)
            engine::Log::Error(
                "[AnimalCare_CleanableObjectsGestor.GetCleanableObject] The template makes no cleanable "
                "object");
        return object;
    }
    // New objects are appended, so low indices are the oldest. With 100 active the draw covers 0
    // to 49, with 3 only index 0.
    auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(active.size() / 2)));
    AnimalCare_CleanableObject* object = active[index].get();
    // Taken out here so that the caller's append makes it the newest and it is never listed twice.
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
    object->CancelRemove();
    return object;
}

// Null when no object could be made. The active list can be used without a check, since
// GetCleanableObject has created it by then.
AnimalCare_CleanableObject* AnimalCare_CleanableObjectsGestor::SpawnCleanableObject(
    AnimalCare_CleanableObjectConfigPtr config, engine::GameObject* parent) {
    AnimalCare_CleanableObject* object = GetCleanableObject();
    if (!object) return nullptr;
    object->gameObject()->SetParent(parent, false);
    object->Initialize(std::move(config), this);
    _activeCleanableObjects->push_back(object);
    return object;
}

void AnimalCare_CleanableObjectsGestor::RemoveCleanableObject(AnimalCare_CleanableObject* cleanableObject) {
    if (!cleanableObject || !_activeCleanableObjects) return;
    auto& active = *_activeCleanableObjects;
    auto found = std::find(active.begin(), active.end(), ObjectHandle(cleanableObject));
    // This makes a repeated removal harmless: a lifetime that ends after the object was washed off
    // finds nothing here and changes nothing.
    if (found == active.end()) return;
    active.erase(found);
    // Without this the old lifetime could fire after the object has been handed out again and take
    // the new one away.
    cleanableObject->CancelRemove();
    cleanableObject->gameObject()->SetActive(false);
    _cleanableObjectsPool.push_back(cleanableObject);
}

// Stops a running routine first, since two at once would both add washing time and clean twice as
// fast.
void AnimalCare_CleanableObjectsGestor::StartCleaning() {
    StopCleaning();
    _cleaningRoutine = StartCoroutine(CleaningRoutine());
}

void AnimalCare_CleanableObjectsGestor::StopCleaning() {
    if (_cleaningRoutine) StopCoroutine(_cleaningRoutine);
    _cleaningRoutine = {};
}

engine::Routine AnimalCare_CleanableObjectsGestor::CleaningRoutine() {
    float lastTime = engine::Time::time();
    engine::Handle<AnimalCare_WaterTool> water;
    // Also fills the outer water handle, which the washing loop uses. No tool in use, or one of
    // another kind, gives null and the wait goes on.
    auto waterHeld = [this, &water] {
        AnimalCare_Manager* manager = Manager();
        water = manager ? dynamic_cast<AnimalCare_WaterTool*>(manager->ToolInUse()) : nullptr;
        return static_cast<bool>(water);
    };
    while (!waterHeld()) co_await engine::WaitForEndOfFrame();
    while (true) {
        co_await engine::WaitForEndOfFrame();
        float now = engine::Time::time();
        float dt = now - lastTime;
        lastTime = now;
        // The last time has already moved on, so frames skipped here are not made up for later.
        if (dt == 0 || !water || !water->CleaningSpotTransform || !_activeCleanableObjects) continue;
        AnimalCare_Manager* manager = Manager();
        float scale = manager && manager->Canvas ? manager->Canvas->scaleFactor() : 1;
        if (scale <= 0) scale = 1;
        // Positions are divided by the canvas scale because the reach is in canvas units. At scale
        // 2, an object 90 pixels away is 45 units away and within a reach of 50.
        engine::Vec3 spot = water->CleaningSpotTransform->position() / scale;
        std::vector<AnimalCare_CleanableObject*> washed;
        for (const ObjectHandle& object : *_activeCleanableObjects) {
            if (!object) continue;
            // The order matters: Clean adds washing time, so it may run only after the distance
            // test has passed.
            if (engine::Vec3::Distance(object->transform()->position() / scale, spot) <
                    object->DistanceToClean() &&
                object->Clean(dt))
                washed.push_back(object.get());
        }
        // Removed after the loop, because RemoveCleanableObject erases from the list that was
        // being walked.
        for (AnimalCare_CleanableObject* object : washed) RemoveCleanableObject(object);
    }
}

}  // namespace Tumblewick::Games::AnimalCare
