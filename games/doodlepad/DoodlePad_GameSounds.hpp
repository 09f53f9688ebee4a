// The pencil's scratch: a looping source whose pitch and volume follow the speed of the pencil, and
// that dies away within a quarter of a second once the pencil stops moving. It works from the moment
// sound effects are on, also when they are switched on after the scene started.
#pragma once
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Tween.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_GameSounds : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.25f;

    // Scene-set: the source plays its clip in a loop from the start, at volume 0.
    engine::Handle<engine::AudioSource> _audioSource;
    float _pitchRegulator = 0;  // measured movement at which pitch and volume reach their top
    float _pitchMinClamp = 0, _pitchMaxClamp = 0;
    float _volumeMaxClamp = 0;
    float _distanceMultiplier = 0;

    // Called on every pencil step with the pointer's world position.
    void SetSoundEffect(engine::Vec3 point);

    float volume() const { return _volume; }

    void Start() override;
    void OnDestroy() override;

  private:
    void StartRoutines();
    void OnSfxSwitched(bool enabled);
    engine::Routine VolumeWriterRoutine();
    engine::Routine FadeRoutine();
    static bool SfxEnabled();

    std::optional<std::vector<engine::Vec3>> _last3Points;
    engine::Vec3 _lastPoint;
    bool _newPoint = false;
    float _volume = 0;
    engine::TweenPtr _volumeTween;
    bool _routinesRunning = false;
};

}  // namespace Tumblewick::Games::DoodlePad
