// The frame every app of the toy phone shares: a panel on the phone's screen that fades in, says and
// shows something, makes a sound for a tap and fades out again (by itself, by default 2 s after it has
// faded in). While it is open the game's input is off and the panel catches the taps. The ten kinds
// fill its four hooks.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "shell/fx/CanvasGroupTweenAnimations.hpp"

namespace Tumblewick::Games::Smartphone {

class Smartphone_Manager;

class Smartphone_App : public engine::Component, public engine::IPointerClickHandler {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Scene-set.
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    bool _blocksRaycasts = true;
    bool _automaticallyClose = true;
    float _timeToClose = 2;
    float _fadeDuration = 0.25f;
    engine::Ease _fadeEase = engine::Ease::OutQuad;
    engine::Handle<CanvasGroupTweenAnimations> _backgroundCanvasGroupAnimations;  // optional
    std::vector<Clip> _possibleOnOpenAudioClips;
    std::vector<Clip> _possibleOnTapAudioClips;
    float _onOpenAudioVolume = 1;
    float _onOpenAudioDelay = 0;
    bool _pausesJukebox = false;
    std::vector<std::string> _onOpenAppVoiceKeys;
    std::vector<std::string> _onTapVoiceKeys;

    bool tapAudioCoolingDown() const { return _tapAudioCoolingDown; }
    bool IsOpening() const { return _openSequence && _openSequence->IsActive(); }
    bool IsClosing() const { return _closeTween && _closeTween->IsActive(); }

    void Open();
    void Close();
    // While the app is open (`enabled` false) its panel catches the touches; then the game's input.
    void SetInputEnabled(bool enabled);

    // A tap on the open panel.
    virtual void OnTap();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;

  protected:
    virtual void OnStartOpen();
    virtual void OnCompleteOpen();
    virtual void OnStartClose();
    virtual void OnCompleteClose();

    Smartphone_Manager* Manager();
    // Plays a clip as a sound effect at `volume`; false (nothing played) when there is none.
    static bool PlayClip(const Clip& clip, float volume = 1);
    // The current language's voice clip of a key, or null.
    static Clip VoiceClip(const std::string& key);

    engine::Handle<Smartphone_Manager> _manager;

  private:
    engine::TweenPtr Fade(float alpha);

    engine::SequencePtr _openSequence;
    engine::TweenPtr _closeTween;
    bool _tapAudioCoolingDown = false;
    engine::SequencePtr _tapAudioCooldownSequence;
};

// Picks an entry of `count` at random, drawing again while it is `previous` and there is more than one;
// the pick becomes `previous`. -1 for an empty list.
int PickAnother(int count, int& previous);
template <class List>
int PickAnother(const List& list, int& previous) {
    return PickAnother(static_cast<int>(list.size()), previous);
}

// Restarts or pauses each tween component of a list.
using TweenAnimations = std::vector<engine::Handle<engine::TweenAnimation>>;
void RestartAll(const TweenAnimations& animations);
void PauseAll(const TweenAnimations& animations);

}  // namespace Tumblewick::Games::Smartphone
