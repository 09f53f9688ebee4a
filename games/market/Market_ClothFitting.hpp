// The stand's cloth: a nine-sliced picture whose scalloped edge keeps its look however wide the stand
// is laid out, by scaling the slices with the cloth's width against the width it was drawn for.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick::Games::Market {

class Market_ClothFitting : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _image;
    float _originalWidth = 0;

    void Start() override;

  private:
    // Once the layout of the first frame has given the cloth its width.
    engine::Routine FitAfterFirstFrame();
};

}  // namespace Tumblewick::Games::Market
