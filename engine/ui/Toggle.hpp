// An on/off control: a tap flips isOn (while interactable), shows or hides its check graphic and raises
// onValueChanged with the new value.
#pragma once
#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Handle<Graphic> graphic;  // the check mark
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void ShowGraphic(bool instant);
    bool isOn_ = true;
};

}  // namespace engine
