// The eraser handle: grabbed, it follows the finger sideways along its rail (keeping where on the
// handle the finger took it) and never leaves the rail; the canvas wipes the column under it. A short
// sound greets each grab, never over itself.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_Manager;

class DoodlePad_EraserInput : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
  public:
    // Scene-set.
    std::vector<engine::Handle<engine::ParticleSystem>> _particles;
    engine::Handle<engine::RectTransform> _minX, _maxX;  // the rail's ends; only their x counts
    std::shared_ptr<engine::AudioClip> _startErasingAudioClip;

    bool isHeld() const { return static_cast<bool>(_followPointerRoutine); }

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    engine::Routine FollowPointerRoutine();
    float PointerWorldX() const;

    float _xOffset = 0;
    engine::Coroutine _followPointerRoutine;
    int _pointerId = 0;
    engine::Handle<DoodlePad_Manager> _manager;
    float _lastTimeAudioPlayed = -1000;
};

}  // namespace Tumblewick::Games::DoodlePad
