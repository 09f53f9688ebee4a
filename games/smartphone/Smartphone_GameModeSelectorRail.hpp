// The rail under the mode switch's knob: a press anywhere on it flips the switch.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_Manager;
class Smartphone_GameModeSelector;

class Smartphone_GameModeSelectorRail : public engine::Component, public engine::IPointerDownHandler {
  public:
    // Scene-set.
    engine::Handle<Smartphone_GameModeSelector> _gameModeSelector;

    void OnPointerDown(engine::PointerEventData& eventData) override;

  private:
    engine::Handle<Smartphone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Smartphone
