// One kind of thing that sits on the animal and is washed off or fades away (dirt, soap foam, brush
// marks): its look, size, cleaning time and reach, lifetime, particles and sound. Read-only data.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tumblewick::Games::AnimalCare {

struct AnimalCare_CleanableObjectConfig {
    float TimeToClean = 1;       // seconds of washing in reach until it is gone
    float DistanceToClean = 50;  // reach of the hose's cleaning spot, canvas units
    bool IsVisible = true;       // otherwise an invisible spot that still has to be washed
    std::vector<std::string> PossibleSprites = {};
    std::vector<engine::Color> PossibleColors = {};
    bool Maskable = false;  // clipped to the body part, under its outline; otherwise over it
    engine::Vec2 PossibleRotationRange{0, 0};  // degrees
    bool HasRandomSize = false;
    bool IsSizeRegular = true;
    engine::Vec2 PossibleSizeRange{50, 50};
    float ScaleUpTweenDuration = 0.2f;
    bool ShowParticles = false;
    float ProbabilityOfShowingParticles = 0;  // per cent
    std::string ParticlesSprite = {};
    float SpeedWhenBeeingCleaned = 0;  // downward slide while washed, canvas units per second
    bool HasLifetime = false;
    float Lifetime = 0;
    float ProbabilityOfPlayingSpawnAudioClip = 0;  // per cent
    std::string SpawnAudioClip = {};               // empty: silent
};

using AnimalCare_CleanableObjectConfigPtr = std::shared_ptr<const AnimalCare_CleanableObjectConfig>;

}  // namespace Tumblewick::Games::AnimalCare
