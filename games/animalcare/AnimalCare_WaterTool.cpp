/*
 * Switches the cleaning, the jet and the water sound on in Grab and off in Drop, after the base
 * tool has done its part. The hose picture is a separate object, so OnEnable and OnDisable show
 * and hide it with the tool. Cleaning belongs to the manager's CleanableObjectsGestor, and
 * AdvancePhaseCheck asks the manager for the result.
 */
#include "games/animalcare/AnimalCare_WaterTool.hpp"

#include "games/animalcare/AnimalCare_Manager.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::AnimalCare {

void AnimalCare_WaterTool::Grab() {
    AnimalCare_Tool::Grab();
    if (AnimalCare_Manager* manager = Manager(); manager && manager->CleanableObjectsGestor)
        manager->CleanableObjectsGestor->StartCleaning();
    if (_particles) _particles->Play();
    if (_audioSource && Quenzibo::AudioManager::IsSfxEnabled()) _audioSource->Play();
}

void AnimalCare_WaterTool::Drop() {
    AnimalCare_Tool::Drop();
    if (AnimalCare_Manager* manager = Manager(); manager && manager->CleanableObjectsGestor)
        manager->CleanableObjectsGestor->StopCleaning();
    if (_particles) _particles->Stop();
    if (_audioSource && Quenzibo::AudioManager::IsSfxEnabled()) _audioSource->Stop();
}

void AnimalCare_WaterTool::OnEnable() {
    if (_hose) _hose->gameObject()->SetActive(true);
}

void AnimalCare_WaterTool::OnDisable() {
    if (_hose) _hose->gameObject()->SetActive(false);
    // Also removes drops still in flight when the tool goes away.
    if (_particles) _particles->Clear();
}

engine::Routine AnimalCare_WaterTool::AdvancePhaseCheck() {
    co_await engine::WaitUntil([this] {
        AnimalCare_Manager* manager = Manager();
        return manager && manager->IsAnimalClean();
    });
    CompleteObjective();
    // A hose already let go passes straight through this wait.
    co_await engine::WaitWhile([this] { return Grabbed(); });
    if (AnimalCare_Manager* manager = Manager()) manager->AdvancePhase();
}

}  // namespace Tumblewick::Games::AnimalCare
