// A control that raises onClick when tapped (pressed and released over it) while interactable.
#pragma once
#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
