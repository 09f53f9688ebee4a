// The button that switches the wheel between free play and the quiz: each accepted press flips the
// mode, sends "quiz_mode_button" or "normal_mode_button", punches the button and cross-fades its
// colours and icons, then holds further presses for a cooldown. A found animal switches it back without
// a press. On a screen narrower than it was drawn for it moves to the top-right corner.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/fx/ModeButtonLook.hpp"

namespace Tumblewick::Games::Rotavox {

class Rotavox_Manager;
class Rotavox_Wheel;

class Rotavox_ChangeGameModeButton : public engine::Component {
  public:
    static constexpr const char* kQuizModeButtonName = "quiz_mode_button";
    static constexpr const char* kNormalModeButtonName = "normal_mode_button";

    // Scene-set.
    engine::Handle<engine::Button> _button;
    float _cooldownDuration = 0.6f;
    engine::Handle<Rotavox_Wheel> _wheel;
    engine::Handle<engine::RectTransform> _defaultIconsRect, _quizModeIconsRect;
    engine::Handle<engine::Image> _buttonBackgroundImage;
    engine::Color _defaultBackgroundColor, _songModeBackgroundColor;
    engine::Handle<engine::Image> _buttonOutlineImage;
    engine::Color _defaultModeOutlineColor, _songModeOutlineColor;
    engine::Handle<engine::Image> _buttonShineImage;
    engine::Color _defaultShineColor, _songModeShineColor;
    engine::Handle<engine::RectTransform> _canvasRect;
    float _minCanvasWidthToStayInBottomCorner = 1919;
    engine::Vec3 _positionInTopCorner;

    bool onQuizGameMode() const { return _onQuizGameMode; }
    bool onCooldown() const { return _onCooldown; }

    void PressButton();
    void ToggleGameMode(bool punch);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Rotavox_Manager* Manager();
    ModeButtonLook Look() const;
    void SetCurrentVisuals(bool punch);

    bool _onQuizGameMode = false;
    bool _onCooldown = false;
    engine::SequencePtr _changeVisualsSequence, _cooldownSequence;
    engine::Handle<Rotavox_Manager> _manager;
};

}  // namespace Tumblewick::Games::Rotavox
