// The knob of the phone's mode switch: a tap on it, a drag of it or a tap on its rail slides it to the
// other end of the rail (left: Numbers, right: Apps), tints the phone's screen, plays the new mode's
// particles and says the mode. While held it follows the finger along the rail.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/smartphone/Smartphone_GameMode.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_Manager;

class Smartphone_GameModeSelector : public engine::Component,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler,
                                    public engine::IPointerClickHandler {
  public:
    static constexpr float kSlideDuration = 0.2f;

    // Scene-set.
    engine::Handle<engine::RectTransform> _minX, _maxX;  // the rail's left and right ends
    engine::Handle<engine::Image> _screenImage;
    engine::Color _screenColorOnAppsMode, _screenColorOnNumbersMode;
    engine::Handle<engine::ParticleSystem> _appsModeParticles, _numbersModeParticles;
    engine::MinMaxFloat _numbersModeParticlesStartFrame;
    std::string _onClickSoundName = "click";

    static constexpr Smartphone_GameMode _leftGameMode = Smartphone_GameMode::Numbers;
    static constexpr Smartphone_GameMode _rightGameMode = Smartphone_GameMode::Apps;

    bool IsToggling = false;
    bool IsFollowingPointer() const { return static_cast<bool>(_followPointerRoutine); }

    // Slides to the other end and switches the mode; ignored while input is off, the switch is
    // locked or it is already sliding.
    void ToggleGameMode();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;

  private:
    Smartphone_Manager* Manager();
    bool Responds();
    float EndX(Smartphone_GameMode mode) const;
    void SetX(float x);
    void OnSlid(Smartphone_GameMode mode);
    void StopFollowingPointer();
    engine::Routine FollowPointerRoutine();

    float _xOffset = 0;
    engine::Coroutine _followPointerRoutine;
    engine::SequencePtr _goToSideSequence;
    engine::Handle<Smartphone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Smartphone
