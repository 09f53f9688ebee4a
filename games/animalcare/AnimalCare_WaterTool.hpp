// The hose: while it is held its jet plays, its water runs (when sound effects are on) and the dirt and
// foam in reach of its cleaning spot wash away; its phase is over once the animal is clean and the hose
// has been let go. It serves both washing phases.
#pragma once
#include "engine/audio/AudioSource.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/animalcare/AnimalCare_Tool.hpp"
#include "games/animalcare/AnimalCare_WaterToolHose.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_WaterTool : public AnimalCare_Tool {
  public:
    // Scene-set.
    engine::Handle<AnimalCare_WaterToolHose> _hose;
    engine::Handle<engine::ParticleSystem> _particles;  // the jet
    engine::Handle<engine::RectTransform> CleaningSpotTransform;
    engine::Handle<engine::AudioSource> _audioSource;  // running water

    void Grab() override;
    void Drop() override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    engine::Routine AdvancePhaseCheck() override;
};

}  // namespace Tumblewick::Games::AnimalCare
