// The settings popup's music switch: the switch changes at once, then the button dips, the shown
// icon shrinks, the other grows and the button's colours follow. A second tap mid-animation finishes
// the first at once.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Menu {

class Menu_ToggleMusicButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::RectTransform> _onIconRect, _offIconRect;
    engine::Handle<engine::Image> _bodyImage, _darkImage, _shineImage;
    engine::Color _onBodyColor, _onDarkColor, _onShineColor;
    engine::Color _offBodyColor, _offDarkColor, _offShineColor;

    void OnClick();
    bool IsAnimating() const { return _changeVisualsSequence && _changeVisualsSequence->IsActive(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void ShowState(bool musicOn);

    engine::SequencePtr _changeVisualsSequence;
};

}  // namespace Tumblewick::Menu
