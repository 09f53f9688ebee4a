/*
 * Turns pointer events on the drawing area into pencil-down and pencil-up calls on the manager. A
 * press claims its finger, and until that finger's release is accepted Accepts turns other
 * pointers away. Sliding off the area and back lifts and lowers the pencil while _isPressing stays
 * true, which is how a returning finger is recognised without a new press.
 */
#include "games/doodlepad/DoodlePad_DrawingInput.hpp"

#include "games/doodlepad/DoodlePad_Manager.hpp"

namespace Tumblewick::Games::DoodlePad {

void DoodlePad_DrawingInput::Start() {
    _manager = TumblewickBaseGame::InstanceAs<DoodlePad_Manager>();
}

bool DoodlePad_DrawingInput::Accepts(const engine::PointerEventData& eventData) const {
    return _manager && _manager->InputEnabled() && _isPressing && eventData.pointerId == _pointerId;
}

// Hands over the claimed finger's id, so _pointerId has to be set before the first call of a
// press.
void DoodlePad_DrawingInput::SetDrawing(bool drawing) {
    if (_manager) _manager->SetDrawing(drawing, _pointerId);
    if (!_drawingParticles) return;
    if (drawing)
        _drawingParticles->Play();
    else
        _drawingParticles->Stop();
}

void DoodlePad_DrawingInput::OnPointerDown(engine::PointerEventData& eventData) {
    if (!_manager || !_manager->InputEnabled() || _isPressing) return;
    _isPressing = true;
    _pointerId = eventData.pointerId;
    SetDrawing(true);
}

void DoodlePad_DrawingInput::OnPointerUp(engine::PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    _isPressing = false;
    // After a slide off the area the stroke has already ended at its edge: the canvas ignores a
    // second lift, so the release paints nothing.
    SetDrawing(false);
}

void DoodlePad_DrawingInput::OnPointerExit(engine::PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    SetDrawing(false);
}

void DoodlePad_DrawingInput::OnPointerEnter(engine::PointerEventData& eventData) {
    if (!Accepts(eventData)) return;
    SetDrawing(true);
}

}  // namespace Tumblewick::Games::DoodlePad
