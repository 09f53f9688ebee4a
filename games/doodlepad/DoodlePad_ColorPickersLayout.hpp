// The row of colour pens, one of them selected at a time; the selection lasts for the scene's life.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "games/doodlepad/DoodlePad_ColorPickerPen.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_Manager;

class DoodlePad_ColorPickersLayout : public engine::Component {
  public:
    // Scene-set, in the order the pens are initialised.
    std::vector<engine::Handle<DoodlePad_ColorPickerPen>> _pens;

    void SetSelectedPen(DoodlePad_ColorPickerPen* pen);
    bool IsSelectedPen(const DoodlePad_ColorPickerPen* pen) const { return pen && _selectedPen.get() == pen; }
    DoodlePad_ColorPickerPen* selectedPen() const { return _selectedPen.get(); }

    void Start() override;

  private:
    engine::Handle<DoodlePad_ColorPickerPen> _selectedPen;
    engine::Handle<DoodlePad_Manager> _manager;
};

}  // namespace Tumblewick::Games::DoodlePad
