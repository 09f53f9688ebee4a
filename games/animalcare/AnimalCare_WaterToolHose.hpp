// The hose's picture, stretched from the water tool's nozzle back to the tap: after every update it
// turns away from the tap and takes the distance as its width.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_Manager;

class AnimalCare_WaterToolHose : public engine::Component {
  public:
    engine::Handle<engine::RectTransform> _target;  // the tap end

    void Start() override;
    void LateUpdate() override;

  private:
    engine::Handle<AnimalCare_Manager> _manager;
};

}  // namespace Tumblewick::Games::AnimalCare
