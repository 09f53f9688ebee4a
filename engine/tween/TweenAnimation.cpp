/*
 * Builds a tween from the component's settings when it is first needed and replays it on request.
 * The play, restart and complete calls go through Ensure, which reuses the live tween or makes a
 * new one; pausing and killing act only on a tween that exists. Changed settings take effect only
 * after the old tween is dropped.
 */
#include "engine/tween/TweenAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {

TweenPtr& TweenAnimation::Ensure() {
    if (tween_ && tween_->IsActive()) return tween_;
    tween_.reset();
    if (!animation && !animationTo) {
        Log::Warning("[TweenAnimation.Ensure] '" + name() + "' has no animation set");
        return tween_;
    }
    tween_ = animationTo ? animationTo(gameObject(), endValue, duration) : animation(gameObject(), duration);
    if (!tween_) return tween_;
    tween_->SetDelay(delay)
        ->SetEase(ease)
        ->SetLoops(loops, loopType)
        ->SetAutoKill(false)
        ->SetUpdate(ignoreTimeScale);
    // The callback checks this handle before use, since the tween may outlast the component.
    Handle<TweenAnimation> self = this;
    tween_->OnComplete([self] {
        if (self) self->onComplete.Invoke();
    });
    if (isFrom) tween_->From();
    // A new tween plays by default, so it is paused here, before its first frame.
    if (!autoPlay) tween_->Pause();
    return tween_;
}

void TweenAnimation::Start() {
    Ensure();
}

void TweenAnimation::OnDestroy() {
    DOKill();
}

void TweenAnimation::DORestart() {
    if (auto& t = Ensure()) t->Restart();
}
void TweenAnimation::DOPlayForward() {
    if (auto& t = Ensure()) t->PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    if (auto& t = Ensure()) t->PlayBackwards();
}
void TweenAnimation::DOComplete() {
    if (auto& t = Ensure()) t->Complete();
}
void TweenAnimation::DOPause() {
    if (tween_) tween_->Pause();
}
void TweenAnimation::DOPlay() {
    if (auto& t = Ensure()) t->Play();
}
void TweenAnimation::DOKill() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

void TweenAnimation::SetEndValue(Vec3 value) {
    endValue = value;
    DOKill();
}

float TweenAnimation::totalDuration() const {
    // A delay of 0.25 and three loops of 0.5 give 1.75.
    return loops < 0 ? -1.0f : delay + duration * std::max(1, loops);
}

bool TweenAnimation::isPlaying() const {
    return tween_ && tween_->IsPlaying();
}

}  // namespace engine
