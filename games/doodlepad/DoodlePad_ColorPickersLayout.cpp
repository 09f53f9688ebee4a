/*
 * Keeps the selected pen and, on a change, lowers the last one and passes the new colour to the
 * manager.
 */
#include "games/doodlepad/DoodlePad_ColorPickersLayout.hpp"

#include "games/doodlepad/DoodlePad_Manager.hpp"

namespace Tumblewick::Games::DoodlePad {

void DoodlePad_ColorPickersLayout::Start() {
    // Needed before the pens: the default pen selects itself in Initialize, and without the
    // manager its colour would not reach the brush.
    _manager = TumblewickBaseGame::InstanceAs<DoodlePad_Manager>();
    for (auto& pen : _pens)
        if (pen) pen->Initialize(this);
}

void DoodlePad_ColorPickersLayout::SetSelectedPen(DoodlePad_ColorPickerPen* pen) {
    if (_selectedPen) _selectedPen->DoHideAnimations();
    if (_manager && pen) _manager->SetBrushColor(pen->Color);
    _selectedPen = pen;
}

}  // namespace Tumblewick::Games::DoodlePad
