// One colour pen: tapped, it becomes the selected pen (its show animations play, the last pen's hide
// animations play) and the pencil takes its colour. Tapping the selected pen changes nothing.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_ColorPickersLayout;
class DoodlePad_Manager;

class DoodlePad_ColorPickerPen : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Color Color = engine::Color::Black();
    bool _isDefaultColor = false;  // selected when the scene opens
    std::vector<engine::Handle<TweenAnimations>> _tweenAnimations;

    void Initialize(DoodlePad_ColorPickersLayout* colorPickersLayout);
    void TryActivate();
    void Activate(bool instantAnimations);
    void Deactivate() { DoHideAnimations(); }
    void DoShowAnimations(bool instant);
    void DoHideAnimations();

  private:
    engine::Handle<DoodlePad_ColorPickersLayout> _colorPickersLayout;
    engine::Handle<DoodlePad_Manager> _manager;
    bool _listening = false;
};

}  // namespace Tumblewick::Games::DoodlePad
