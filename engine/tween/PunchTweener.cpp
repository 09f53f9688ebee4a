// Punch tweens: a swing towards the punch and back, in half-waves of decaying strength. Each
// half-wave is a sine arc that starts and ends at the start value, so the motion is continuous
// and the tween ends exactly where it began.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
namespace {

template <TweenVector T>
class PunchTweener : public Tweener<T> {
  public:
    using typename Tweener<T>::Traits;

    PunchTweener(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T punch,
                 float duration, int vibrato, float elasticity)
        : Tweener<T>(std::move(getter), std::move(setter), punch, duration),
          halfWaves_(std::max(2, static_cast<int>(std::lround(2.0f * vibrato * duration)))),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

  protected:
    T ValueAt(float eased, int) const override {
        float t = std::clamp(eased, 0.0f, 1.0f);
        if (t <= 0 || t >= 1) return this->start_;
        float wave = t * static_cast<float>(halfWaves_);
        int index = std::min(static_cast<int>(wave), halfWaves_ - 1);
        float strength = 1 - static_cast<float>(index) / static_cast<float>(halfWaves_);
        if (index % 2 == 1) strength *= -elasticity_;  // the swings back past the start
        float factor = strength * std::sin(kPi * (wave - static_cast<float>(index)));
        return Traits::Add(this->start_, Traits::Scale(this->endGiven_, factor));
    }

    void ApplyFrom(bool) override {
        Log::Warning("[Tween.From] a punch always starts from the current value");
    }

  private:
    int halfWaves_;
    float elasticity_;
};

}  // namespace

template <TweenVector T>
TweenPtr Tween::Punch(std::function<std::type_identity_t<T>()> getter,
                      std::function<void(std::type_identity_t<T>)> setter, T punch, float duration,
                      int vibrato, float elasticity) {
    auto tween = std::make_shared<PunchTweener<T>>(std::move(getter), std::move(setter), punch, duration,
                                                   vibrato, elasticity);
    Register(tween);
    tween->SetEase(Ease::Linear);  // the swing has its own rhythm
    return tween;
}

template TweenPtr Tween::Punch<float>(std::function<float()>, std::function<void(float)>, float, float, int,
                                      float);
template TweenPtr Tween::Punch<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float, int,
                                     float);
template TweenPtr Tween::Punch<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float, int,
                                     float);

}  // namespace engine
