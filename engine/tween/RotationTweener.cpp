// Z-angle rotation tweens: how a RotateMode turns the given angle into the path the angle takes.
#include "engine/tween/Tween.hpp"

namespace engine {
namespace {

class RotationTweener : public Tweener<float> {
  public:
    RotationTweener(Getter getter, Setter setter, float endAngle, float duration, RotateMode mode)
        : Tweener(std::move(getter), std::move(setter), endAngle, duration), mode_(mode) {
        if (mode == RotateMode::LocalAxisAdd || mode == RotateMode::WorldAxisAdd) relative_ = true;
    }

  protected:
    bool Startup() override {
        if (!Tweener::Startup()) return false;
        if (mode_ == RotateMode::Fast) {
            // Angles a full turn apart are the same orientation: take the short way round.
            end_ = start_ + math::DeltaAngle(start_, end_);
            change_ = end_ - start_;
        }
        return true;
    }

  private:
    RotateMode mode_;
};

}  // namespace

TweenPtr Tween::Rotate(std::function<float()> getter, std::function<void(float)> setter, float endAngle,
                       float duration, RotateMode mode) {
    auto tween =
        std::make_shared<RotationTweener>(std::move(getter), std::move(setter), endAngle, duration, mode);
    Register(tween);
    return tween;
}

}  // namespace engine
