// A big button of the letter carousel. A tap on the centred button plays it again with a little punch
// and the tap sound; a tap on a side button scrolls it to the centre, where the carousel presses it.
// A tick sounds as the button crosses the carousel's centre line.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::MusicalLearning {

class MusicalLearning_Manager;

class MusicalLearning_Button : public engine::Component {
  public:
    static constexpr float kTapVolume = 0.75f;

    // Scene-set.
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::RectTransform> _buttonContent;  // what the press punches
    std::shared_ptr<engine::AudioClip> _tapAudioClip;

    int buttonIndex() const { return _buttonIndex; }
    bool punching() const { return _punchTween && _punchTween->IsActive(); }

    // Whether a button moving from `lastX` to `x` (its distance from the centre line) crosses it.
    static bool CrossesCentre(float lastX, float x) {
        return (x > 0 && x > lastX && lastX < 0) || (x < 0 && x < lastX && lastX > 0);
    }
    // One step of the carousel's movement, with the button's distance from the centre line.
    void OnTransition(float x);
    void Click();

    virtual void PressButtonEffect() {}
    virtual void Deselect();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  protected:
    MusicalLearning_Manager* Manager();

    engine::Handle<MusicalLearning_Manager> _manager;

  private:
    void Punch();

    int _buttonIndex = 0;
    float _currentX = 0, _lastX = 0;
    bool _placed = false;  // the first transition step gives the starting place
    engine::TweenPtr _punchTween;
};

}  // namespace Tumblewick::Games::MusicalLearning
