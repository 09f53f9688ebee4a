// Presses on the drawing area become pencil strokes. A finger that slides off the area ends its
// stroke at the edge and starts a new one when it comes back; a second finger is left alone while
// the first draws.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_Manager;

class DoodlePad_DrawingInput : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
  public:
    // Scene-set.
    engine::Handle<engine::ParticleSystem> _drawingParticles;

    bool isPressing() const { return _isPressing; }

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

  private:
    bool Accepts(const engine::PointerEventData& eventData) const;
    void SetDrawing(bool drawing);

    bool _isPressing = false;
    int _pointerId = 0;
    engine::Handle<DoodlePad_Manager> _manager;
};

}  // namespace Tumblewick::Games::DoodlePad
