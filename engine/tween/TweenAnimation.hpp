// A tween set up on an object in the scene, as an editor would: what it animates, its duration, delay,
// ease and loops. Scenes and popups restart it, play it backwards or complete it. The tween is made
// once (on start, or on the first call) and kept, so it can be replayed any number of times.
#pragma once
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class TweenAnimation : public Component {
  public:
    // Makes the tween of `object` over `duration` seconds (a shortcut such as DOScale).
    using Factory = std::function<TweenPtr(GameObject* object, float duration)>;

    Factory animation;
    // For animations whose end value is a setting of their own (an off-screen position fitted to the
    // canvas, say): used instead of `animation` when set, with `endValue`.
    using TargetFactory = std::function<TweenPtr(GameObject* object, Vec3 endValue, float duration)>;
    TargetFactory animationTo;
    Vec3 endValue;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool isFrom = false;
    bool ignoreTimeScale = false;
    Event<> onComplete;

    void Start() override;
    void OnDestroy() override;

    void DORestart();
    void DOPlayForward();
    void DOPlayBackwards();
    void DOComplete();
    void DOPause();
    void DOPlay();
    void DOKill();
    // A new end value for `animationTo`: the tween made so far is dropped, so the next play uses it.
    void SetEndValue(Vec3 value);
    // Delay plus every loop (the time a caller waits for it to finish); -1 while it loops for ever.
    float totalDuration() const;
    bool isPlaying() const;

  private:
    TweenPtr& Ensure();
    TweenPtr tween_;
};

}  // namespace engine
