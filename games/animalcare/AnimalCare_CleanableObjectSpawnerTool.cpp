/*
 * Turns finger movement into a trail of objects on the touched animal part and ends the phase
 * after enough of them. StartToolEffect places one at once and starts a routine that compares the
 * finger with the last spawn point every frame. Spawn moves that point, raises the count and draws
 * the next distance. AdvancePhaseCheck watches the same count from its own routine, so Initialize
 * has to reset it before a new round's check.
 */
#include "games/animalcare/AnimalCare_CleanableObjectSpawnerTool.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "games/animalcare/AnimalCare_AnimalPart.hpp"
#include "games/animalcare/AnimalCare_CleanableObject.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"

namespace Tumblewick::Games::AnimalCare {

// The screen-space canvas puts the world at screen pixels, so the finger's world position is its own.
engine::Vec2 AnimalCare_CleanableObjectSpawnerTool::FingerPosition() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

void AnimalCare_CleanableObjectSpawnerTool::StartToolEffect(AnimalCare_AnimalPart* animalPart) {
    _animalPart = animalPart;
    Spawn(FingerPosition());
    // A second start without a stop would otherwise leave two routines spawning along the same
    // path.
    if (_spawningRoutine) StopCoroutine(_spawningRoutine);
    _spawningRoutine = StartCoroutine(SpawningRoutine());
}

// The count is kept, so several strokes add up towards the phase's goal.
void AnimalCare_CleanableObjectSpawnerTool::StopToolEffect() {
    if (_spawningRoutine) StopCoroutine(_spawningRoutine);
    _spawningRoutine = {};
}

void AnimalCare_CleanableObjectSpawnerTool::Spawn(engine::Vec2 worldPoint) {
    if (_animalPart)
        if (AnimalCare_CleanableObject* object = _animalPart->SpawnCleanableObject(_cleanableObjectConfig))
            object->transform()->setPosition({worldPoint.x, worldPoint.y, object->transform()->position().z});
    _lastSpawnPosition = worldPoint;
    ++_spawnsCount;
    // Drawn anew for each gap, so the trail is unevenly spaced: 30 to 50 units with the default
    // range.
    _distanceTravelToSpawn =
        engine::Random::Range(_distanceTravelToSpawnRange.x, _distanceTravelToSpawnRange.y);
}

engine::Routine AnimalCare_CleanableObjectSpawnerTool::SpawningRoutine() {
    while (true) {
        engine::Vec2 finger = FingerPosition();
        // Measures the straight line from the last spawn, not the path travelled, and places at
        // most one object per frame however far the finger jumped.
        if (engine::Vec2::Distance(_lastSpawnPosition, finger) >= _distanceTravelToSpawn) Spawn(finger);
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine AnimalCare_CleanableObjectSpawnerTool::AdvancePhaseCheck() {
    co_await engine::WaitUntil([this] { return _spawnsCount >= _spawnsToAdvancePhase; });
    CompleteObjective();
    // The celebration comes at once, but the phase waits until the tool is let go, so it is not
    // hidden while in the child's hand.
    co_await engine::WaitWhile([this] { return Grabbed(); });
    if (AnimalCare_Manager* manager = Manager()) manager->AdvancePhase();
}

}  // namespace Tumblewick::Games::AnimalCare
