// The button that switches between free play and song mode: each accepted press flips the mode, sends
// "song_mode_button" or "normal_mode_button", punches the button and cross-fades its colours and
// icons, then holds further presses for a cooldown. A song's end switches it back without a press.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/fx/ModeButtonLook.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Manager;

class Xylophone_ChangeGameModeButton : public engine::Component {
  public:
    static constexpr const char* kSongModeButtonName = "song_mode_button";
    static constexpr const char* kNormalModeButtonName = "normal_mode_button";

    // Scene-set.
    engine::Handle<engine::Button> _button;
    float _cooldownDuration = 0.5f;
    engine::Handle<engine::RectTransform> _defaultIconsRect, _songModeIconsRect;
    engine::Handle<engine::Image> _buttonBackgroundImage;
    engine::Color _defaultBackgroundColor, _songModeBackgroundColor;
    engine::Handle<engine::Image> _buttonOutlineImage;
    engine::Color _defaultModeOutlineColor, _songModeOutlineColor;
    engine::Handle<engine::Image> _buttonShineImage;
    engine::Color _defaultShineColor, _songModeShineColor;

    bool onSongGameMode() const { return _onSongGameMode; }
    bool onCooldown() const { return _onCooldown; }

    void PressButton();
    void ToggleGameMode(bool punch);
    void SetCurrentVisuals(bool punch);
    void SetDefaultVisualsInstantly();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Xylophone_Manager* Manager();
    ModeButtonLook Look() const;

    bool _onSongGameMode = false;
    bool _onCooldown = false;
    engine::SequencePtr _changeVisualsSequence;
    engine::SequencePtr _cooldownSequence;
    engine::Handle<Xylophone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Xylophone
