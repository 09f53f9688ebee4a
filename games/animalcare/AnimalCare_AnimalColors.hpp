// An animal's colour variations: each coloured picture has one colour per variation, and one variation
// is chosen for all of them together each time the animal comes in.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick {

struct AnimalCare_AnimalColoredImage {
    engine::Handle<engine::Image> Image;
    std::vector<engine::Color> Variations;  // one per variation
};

class AnimalCare_AnimalColors : public engine::Component {
  public:
    int NumberOfVariations = 1;
    std::vector<AnimalCare_AnimalColoredImage> _coloredImages;

    void ChooseRandomVariation();
    int currentVariation() const { return _currentVariation; }

  private:
    int _currentVariation = 0;
};

}  // namespace Tumblewick
