// Shake tweens: a path through random offsets within the strength, drawn when the tween starts
// and walked in straight segments; the first and last points are the start value. Each new
// direction turns about half round from the last, strayed by up to `randomness` degrees.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

float ScaleBy(float strength, Vec3 direction) {
    return strength * direction.x;
}
Vec2 ScaleBy(Vec2 strength, Vec3 direction) {
    return {strength.x * direction.x, strength.y * direction.y};
}
Vec3 ScaleBy(Vec3 strength, Vec3 direction) {
    return strength.Scale(direction);
}

template <TweenVector T>
class ShakeTweener : public Tweener<T> {
  public:
    using typename Tweener<T>::Traits;

    ShakeTweener(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, float duration,
                 T strength, int vibrato, float randomness, bool fadeOut)
        : Tweener<T>(std::move(getter), std::move(setter), strength, duration),
          segments_(std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)))),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fadeOut_(fadeOut) {}

  protected:
    bool Startup() override {
        if (!Tweener<T>::Startup()) return false;
        points_.assign(segments_ + 1, T{});
        // A one-axis shake starts along its axis, so that no draw can leave it standing still.
        float angle = std::same_as<T, float> ? 0.0f : TweenManager::Random01() * 360.0f;
        for (int k = 1; k < segments_; ++k) {
            if (k > 1) angle += 180.0f + (TweenManager::Random01() * 2 - 1) * randomness_;
            Vec3 direction{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad),
                           TweenManager::Random01() * 2 - 1};
            float fade = fadeOut_ ? 1 - static_cast<float>(k - 1) / static_cast<float>(segments_ - 1) : 1.0f;
            points_[k] = Traits::Scale(ScaleBy(this->endGiven_, direction), fade);
        }
        return true;
    }

    T ValueAt(float eased, int) const override {
        float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments_);
        int k = std::min(static_cast<int>(along), segments_ - 1);
        T offset = Traits::Lerp(points_[k], points_[k + 1], along - static_cast<float>(k));
        return Traits::Add(this->start_, offset);
    }

    void ApplyFrom(bool) override {
        Log::Warning("[Tween.From] a shake always starts from the current value");
    }

  private:
    int segments_;
    float randomness_;
    bool fadeOut_;
    std::vector<T> points_;
};

}  // namespace

template <TweenVector T>
TweenPtr Tween::Shake(std::function<std::type_identity_t<T>()> getter,
                      std::function<void(std::type_identity_t<T>)> setter, float duration, T strength,
                      int vibrato, float randomness, bool fadeOut) {
    auto tween = std::make_shared<ShakeTweener<T>>(std::move(getter), std::move(setter), duration, strength,
                                                   vibrato, randomness, fadeOut);
    Register(tween);
    tween->SetEase(Ease::Linear);  // the path has its own rhythm
    return tween;
}

template TweenPtr Tween::Shake<float>(std::function<float()>, std::function<void(float)>, float, float, int,
                                      float, bool);
template TweenPtr Tween::Shake<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, float, Vec2, int,
                                     float, bool);
template TweenPtr Tween::Shake<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, float, Vec3, int,
                                     float, bool);

}  // namespace engine
