/*
 * Links a pen's button to the row's selection. Initialize hooks up the tap, TryActivate filters
 * it, and Activate plays the show animations and reports to the layout, which hides the last pen
 * and sets the brush colour. The default pen is activated in Initialize, without TryActivate's
 * input check.
 */
#include "games/doodlepad/DoodlePad_ColorPickerPen.hpp"

#include "games/doodlepad/DoodlePad_ColorPickersLayout.hpp"
#include "games/doodlepad/DoodlePad_Manager.hpp"

namespace Tumblewick::Games::DoodlePad {

void DoodlePad_ColorPickerPen::Initialize(DoodlePad_ColorPickersLayout* colorPickersLayout) {
    _manager = TumblewickBaseGame::InstanceAs<DoodlePad_Manager>();
    _colorPickersLayout = colorPickersLayout;
    if (_isDefaultColor) Activate(true);
    // A second Initialize must not add the listener again, or one tap would call TryActivate
    // twice.
    if (_button && !_listening) {
        _button->onClick.Add(this, &DoodlePad_ColorPickerPen::TryActivate);
        _listening = true;
    }
}

void DoodlePad_ColorPickerPen::TryActivate() {
    if (!_manager || !_manager->InputEnabled()) return;
    // The layout hides the last selected pen, so choosing the same pen again would lift it and
    // then drop it.
    if (_colorPickersLayout && _colorPickersLayout->IsSelectedPen(this)) return;
    Activate(false);
}

void DoodlePad_ColorPickerPen::Activate(bool instantAnimations) {
    DoShowAnimations(instantAnimations);
    if (_colorPickersLayout) _colorPickersLayout->SetSelectedPen(this);
}

void DoodlePad_ColorPickerPen::DoShowAnimations(bool instant) {
    for (auto& animation : _tweenAnimations)
        if (animation) animation->DoShowAnimation(instant);
}

void DoodlePad_ColorPickerPen::DoHideAnimations() {
    for (auto& animation : _tweenAnimations)
        if (animation) animation->DoHideAnimation(false);
}

}  // namespace Tumblewick::Games::DoodlePad
