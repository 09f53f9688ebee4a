#include "games/animalcare/AnimalCare_AnimalColors.hpp"

#include "engine/core/Random.hpp"

namespace Tumblewick {

void AnimalCare_AnimalColors::ChooseRandomVariation() {
    if (NumberOfVariations < 1) return;
    _currentVariation = engine::Random::Range(0, NumberOfVariations);
    auto v = static_cast<std::size_t>(_currentVariation);
    // A picture with fewer colours than variations keeps the one it has.
    for (AnimalCare_AnimalColoredImage& colored : _coloredImages)
        if (colored.Image && v < colored.Variations.size()) colored.Image->color = colored.Variations[v];
}

}  // namespace Tumblewick
