// One key of the xylophone: it sounds when pressed or when a finger slides onto it, stays busy for
// `_delay` seconds (a finger resting on it plays it once), then bounces and throws its particles. It is
// lit while a song waits for it and glows when it was the right key.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Manager;

class Xylophone_Key : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerDownHandler {
  public:
    // Scene-set.
    int _noteIdx = 0;  // its place in the manager's key row
    engine::Color NoteColor;
    engine::Handle<engine::GameObject> _highlight;
    engine::Handle<engine::RectTransform> _correctFeedbackGradient;
    float _correctFeedbackDuration = 0.4f;
    std::shared_ptr<engine::AudioClip> _audioClip;
    float _delay = 0.3f;  // busy after sounding; also the length of its bounce

    bool isOn() const { return _isOn; }

    void Play();
    void Highlight(bool on);
    void DoCorrectFeedbackAnimation();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Xylophone_Manager* Manager();
    void Touched();
    engine::Routine StartRoutine();
    engine::Routine PlaySound();

    bool _isOn = false;
    engine::TweenPtr _correctFeedbackTween;
    engine::Handle<Xylophone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Xylophone
