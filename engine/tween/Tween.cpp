// Timing, loops and control shared by every tween: the clock of one tween, what a move fires, and
// how code may steer it. Value tweens and sequences only say what a position means for them.
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

Tween::Tween() : ease_(TweenManager::DefaultEase()), autoKill_(TweenManager::DefaultAutoKill()) {}

void Tween::Register(const TweenPtr& tween) {
    // Written as !(x >= 0) so that NaN is caught along with negative values; infinity needs its
    // own test. A duration of zero is valid and passes without a warning.
    if (!(tween->duration_ >= 0) || std::isinf(tween->duration_)) {
        Log::Warning("[Tween.To] duration " + std::to_string(tween->duration_) +
                     " is not a finite positive number: the tween completes at once");
        tween->duration_ = 0;
    }
    TweenManager::Add(tween);
}

TweenPtr Tween::Virtual(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return To<float>([from] { return from; }, std::move(onUpdate), to, duration);
}

TweenPtr Tween::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    auto sequence = Sequence::Create();
    sequence->AppendInterval(seconds);
    // On the loop's end rather than OnComplete, so callers keep OnComplete for themselves.
    sequence->OnStepComplete(std::move(callback));
    // Completing the sequence early also runs the callback, because the jump passes the loop's
    // end. A plain Kill() drops it.
    sequence->SetUpdate(ignoreTimeScale);
    return sequence;
}

// ---- Settings ----

TweenPtr Tween::SetEase(Ease ease) {
    return SetEase(ease, kEaseDefault, kEaseDefault);
}
TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    return SetEase(ease, overshootOrAmplitude, kEaseDefault);
}
TweenPtr Tween::SetEase(Ease ease, float amplitude, float period) {
    ease_ = ease;
    easeParam_ = amplitude;
    easePeriod_ = period;
    // EasedFraction prefers a custom curve whenever one is set, so choosing a named ease has to
    // clear it.
    customEase_ = nullptr;
    return Self();
}
TweenPtr Tween::SetEase(EaseFunction curve) {
    if (!curve) {
        Log::Warning("[Tween.SetEase] empty ease function: the ease is unchanged");
        return Self();
    }
    customEase_ = std::move(curve);
    return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (WarnIfStarted("SetDelay")) return Self();
    if (!(seconds >= 0)) {
        Log::Warning("[Tween.SetDelay] negative delay " + std::to_string(seconds) + ": no delay");
        seconds = 0;
    }
    delay_ = seconds;
    elapsedDelay_ = 0;
    // Without a delay the wait counts as over from the start, so Step plays the whole of its first
    // delta.
    delayComplete_ = seconds <= 0;
    return Self();
}

TweenPtr Tween::SetLoops(int loops, LoopType loopType) {
    if (WarnIfStarted("SetLoops")) return Self();
    // -5 becomes -1 and 0 becomes 1, so loops_ is never 0 and the code below can test loops_ < 0
    // for an endless tween.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = loopType;
    return Self();
}

TweenPtr Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return Self();
}

TweenPtr Tween::SetTarget(const void* key, std::weak_ptr<void> lifetime) {
    targetKey_ = key;
    // An empty token means "no lifetime to watch"; an expired one still means "gone".
    std::weak_ptr<void> none;
    // expired() is true for an empty token as well as for a dead one, so it can't tell them apart.
    // Comparing ownership with an empty pointer can: only a token that once had an owner differs
    // from it.
    tracksLifetime_ = lifetime.owner_before(none) || none.owner_before(lifetime);
    lifetime_ = std::move(lifetime);
    return Self();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (!WarnIfStarted("SetRelative")) relative_ = relative;
    return Self();
}

TweenPtr Tween::From(bool isRelative) {
    if (active_) ApplyFrom(isRelative);
    return Self();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return Self();
}

TweenPtr Tween::SetId(std::string id) {
    id_ = std::move(id);
    return Self();
}

TweenPtr Tween::OnStart(TweenCallback callback) {
    return SetCallback(onStart_, std::move(callback));
}
TweenPtr Tween::OnPlay(TweenCallback callback) {
    return SetCallback(onPlay_, std::move(callback));
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
    return SetCallback(onUpdate_, std::move(callback));
}
TweenPtr Tween::OnStepComplete(TweenCallback callback) {
    return SetCallback(onStepComplete_, std::move(callback));
}
TweenPtr Tween::OnComplete(TweenCallback callback) {
    return SetCallback(onComplete_, std::move(callback));
}
TweenPtr Tween::OnKill(TweenCallback callback) {
    return SetCallback(onKill_, std::move(callback));
}

TweenPtr Tween::SetCallback(CallbackRef& slot, TweenCallback callback) {
    // An empty callback clears the slot. The function is held by shared pointer so that Fire can
    // keep it alive while it runs.
    slot = callback ? std::make_shared<const TweenCallback>(std::move(callback)) : nullptr;
    return Self();
}

// ---- Control ----

bool Tween::Controllable(const char* method) const {
    if (!active_) return false;
    if (parent_) {
        Log::Warning(std::string("[Tween.") + method +
                     "] a tween inside a sequence is driven by it: control the sequence instead");
        return false;
    }
    return true;
}

void Tween::Kill(bool complete) {
    if (!Controllable("Kill")) return;
    // With auto-kill on, Complete already kills the tween. DoKill then returns at once because
    // active_ is false, so OnKill fires only once.
    if (complete) Complete();
    DoKill(true);
}

void Tween::Complete() {
    if (!Controllable("Complete") || complete_) return;
    // A new generation tells a move already in progress, whose callback may have made this call,
    // to stop when it returns. The copy lets FinishJump notice if a callback of this jump takes
    // control in turn.
    std::uint32_t generation = ++generation_;
    SkipDelay();
    // An endless tween has no end: it stops at the end of the loop it is in, so it cannot hang.
    double target = TotalDuration();
    // With a duration of 2 and 5 seconds elapsed, floor(2.5) + 1 is 3, so the target is 6, the end
    // of the third loop. At exactly 4 the third loop has already begun, so the target is 6 there
    // too.
    if (loops_ < 0) target = duration_ > 0 ? (std::floor(elapsed_ / duration_) + 1) * duration_ : elapsed_;
    MoveTo(target, true, true, Mode::Goto);
    FinishJump(generation, false);
}

void Tween::Goto(float position, bool andPlay) {
    if (!Controllable("Goto")) return;
    std::uint32_t generation = ++generation_;
    SkipDelay();
    double target =
        std::clamp(std::isnan(position) ? 0.0 : static_cast<double>(position), 0.0, TotalDuration());
    bool forward = target >= elapsed_;
    MoveTo(target, forward, CompletesAt(target, forward), Mode::Goto);
    FinishJump(generation, andPlay);
}

void Tween::FinishJump(std::uint32_t generation, bool andPlay) {
    // A callback that killed or steered the tween during the jump has the last word, so its result
    // is left alone.
    if (!Alive(generation)) return;
    playing_ = andPlay && !complete_;
    // An endless tween gets here complete only through Complete(), and is then killed even when
    // auto-kill is off.
    if (complete_ && (autoKill_ || loops_ < 0)) DoKill(true);
}

void Tween::Rewind() {
    if (!Controllable("Rewind")) return;
    ++generation_;
    RewindToStart();
    playing_ = false;
    backwards_ = false;
    // OnStart and OnPlay fire again on the next frame step. startupDone_ stays set, so Startup
    // doesn't run a second time and the start values read first are kept.
    playedOnce_ = false;
    elapsedDelay_ = 0;
    delayComplete_ = delay_ <= 0;
}

void Tween::Restart(bool includeDelay) {
    if (!Controllable("Restart")) return;
    Rewind();
    if (!includeDelay) SkipDelay();
    playing_ = true;
}

void Tween::Pause() {
    if (Controllable("Pause")) playing_ = false;
}

void Tween::Play() {
    if (!Controllable("Play") || playing_) return;
    // Playing backwards, position 0 is the end, unless the tween is complete: a zero-length tween
    // is complete at position 0 and can still be played back.
    bool atEnd = backwards_ ? elapsed_ <= 0 && !complete_ : complete_;
    if (atEnd) return;
    playing_ = true;
    // The first OnPlay comes from MoveTo, right after OnStart. Only a resume after that point
    // fires it here, and a resume during the delay stays quiet.
    if (playedOnce_ && delayComplete_) Fire(onPlay_);
}

void Tween::PlayBackwards() {
    if (!Controllable("PlayBackwards")) return;
    // Set before Play(), whose end test depends on the direction. A tween that is already playing
    // just turns round, since Play() then returns at once.
    backwards_ = true;
    Play();
}

void Tween::PlayForward() {
    if (!Controllable("PlayForward")) return;
    backwards_ = false;
    Play();
}

// ---- State ----

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    return static_cast<float>(includeLoops ? elapsed_ : cursor_.fraction * duration_);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (!includeLoops || loops_ < 0) return static_cast<float>(cursor_.fraction);
    double total = TotalDuration();
    return total > 0 ? static_cast<float>(elapsed_ / total) : (complete_ ? 1.0f : 0.0f);
}

int Tween::CompletedLoops() const {
    // A completed tween's cursor stays in its last loop: three finished loops leave it at loop 2,
    // so one is added.
    return complete_ ? cursor_.loop + 1 : cursor_.loop;
}

double Tween::TotalDuration() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops_;
}

// ---- Moving ----

void Tween::SkipDelay() {
    elapsedDelay_ = delay_;
    delayComplete_ = true;
}

void Tween::Step(float delta) {
    // Taken without raising it: a frame step is no new command, and it must notice any command
    // given by a callback during the move.
    std::uint32_t generation = generation_;
    if (!delayComplete_) {
        elapsedDelay_ += delta;
        if (elapsedDelay_ < delay_) return;
        // With a delay of 0.25 and 0.26 seconds waited, the remaining 0.01 is played in this same
        // frame.
        delta = elapsedDelay_ - delay_;  // the rest of the frame already plays
        SkipDelay();
    }
    bool forward = !backwards_;
    double target = forward ? std::min(TotalDuration(), elapsed_ + delta) : std::max(0.0, elapsed_ - delta);
    MoveTo(target, forward, CompletesAt(target, forward), Mode::Update);
    if (!Alive(generation)) return;
    if (!backwards_ && complete_) {
        playing_ = false;
        // Auto-kill applies only to the forward end. A tween that has played back to its start
        // stays alive and can be played again.
        if (autoKill_) DoKill(true);
    } else if (backwards_ && elapsed_ <= 0) {
        playing_ = false;  // played back to its start: it rests there
    }
}

void Tween::DriveTo(double time, bool forward, Mode mode) {
    if (!active_ || !TouchAllowed()) return;
    if (time < 0) {
        // Rewinds only a child that has moved, so a parent stepping repeatedly before the child's
        // start doesn't keep rewriting its values.
        if (startupDone_ && (elapsed_ > 0 || complete_)) RewindToStart();
        return;
    }
    double total = TotalDuration();
    double target = std::min(time, total);
    // An instant tween stays complete while its parent is past it, even going backwards.
    bool complete = time >= total && (total > 0 || forward || time > 0);
    // Skips a move that would change nothing, which would otherwise fire OnUpdate again. The
    // startupDone_ test lets the very first drive through even at time 0, so that Startup runs.
    if (startupDone_ && target == elapsed_ && complete == complete_) return;
    MoveTo(target, forward, complete, mode);
}

bool Tween::CompletesAt(double target, bool forward) const {
    // For a zero-length tween every target counts as the end, so the direction decides: forward
    // completes it, backwards returns it to its start.
    return loops_ >= 0 && target >= TotalDuration() && (duration_ > 0 || forward);
}

Tween::Cursor Tween::CursorAt(double elapsed, bool complete) const {
    // Completion is passed in because the time alone is ambiguous at a loop boundary. With a
    // duration of 2, time 6 is the end of loop 2 when complete, giving {2, 1.0}, but the start of
    // loop 3, {3, 0}, when an endless tween runs on. Rounding keeps a quotient just below 3 from
    // losing a loop.
    if (complete) {
        int loop = loops_ >= 0     ? loops_ - 1
                   : duration_ > 0 ? static_cast<int>(std::llround(elapsed / duration_)) - 1
                                   : 0;
        return {std::max(0, loop), 1.0};
    }
    if (duration_ <= 0) return {};
    double loops = std::floor(elapsed / duration_);
    int loop = static_cast<int>(loops);
    if (loops_ >= 0 && loop >= loops_) return {loops_ - 1, 1.0};
    return {loop, std::clamp(elapsed / duration_ - loops, 0.0, 1.0)};
}

void Tween::MoveTo(double target, bool forward, bool complete, Mode mode) {
    // Every callback may kill or steer this tween, so the generation is checked after each one,
    // and the rest of the move is dropped if it changed.
    std::uint32_t generation = generation_;
    if (!startupDone_) {
        startupDone_ = true;
        if (!Startup()) return;
    }
    if (mode == Mode::Update && !playedOnce_) {
        playedOnce_ = true;
        Fire(onStart_);
        if (!Alive(generation)) return;
        Fire(onPlay_);
        if (!Alive(generation)) return;
    }
    Cursor from = cursor_;
    bool wasComplete = complete_;
    // The clock is updated before Apply and the callbacks, so code they call reads the new
    // position.
    elapsed_ = target;
    complete_ = complete;
    cursor_ = CursorAt(target, complete);
    Apply(from, cursor_, forward, mode);
    if (!Alive(generation) || mode == Mode::Silent) return;
    Fire(onUpdate_);
    if (!Alive(generation)) return;
    // Loop ends passed: going forward a loop ends at its end, going backwards at its start.
    auto passed = [forward](Cursor c, bool done) {
        // Forward from loop 0 at 0.8 to loop 2 at 0.1 gives 2 - 0, so two steps. The same way back
        // gives 3 - 1, again two: loops 2 and 1 have returned to their starts. A cursor exactly at
        // a loop's start counts that loop as already undone.
        return done ? c.loop + 1 : c.loop + (!forward && c.fraction > 0 ? 1 : 0);
    };
    int steps = forward ? passed(cursor_, complete_) - passed(from, wasComplete)
                        : passed(from, wasComplete) - passed(cursor_, complete_);
    for (; steps > 0; --steps) {
        Fire(onStepComplete_);
        if (!Alive(generation)) return;
    }
    if (complete_ && !wasComplete) Fire(onComplete_);
}

void Tween::RewindToStart() {
    // A tween that never started has read no start values, so there is nothing to put back and
    // only the clock is reset.
    if (startupDone_) MoveTo(0, false, false, Mode::Silent);
    ResetClock();
}

void Tween::ResetClock() {
    elapsed_ = 0;
    cursor_ = {};
    complete_ = false;
}

// ---- Kill and hooks ----

void Tween::DoKill(bool fireCallbacks) {
    if (!active_) return;
    // Cleared before the hooks run, so a Kill() from inside OnKill finds the tween inactive and
    // does nothing.
    active_ = false;
    playing_ = false;
    ++generation_;
    OnKilled(fireCallbacks);
    if (fireCallbacks) Fire(onKill_);
}

bool Tween::TouchAllowed() {
    if (!tracksLifetime_ || !lifetime_.expired()) return true;
    Abandon();
    return false;
}

bool Tween::WarnIfStarted(const char* method) const {
    if (!startupDone_ && !parent_) return false;
    Log::Warning(std::string("[Tween.") + method +
                 "] has no effect once the tween has started or is inside a sequence: set it first");
    return true;
}

float Tween::EasedFraction(double fraction) const {
    float t = static_cast<float>(fraction);
    return customEase_ ? customEase_(t) : EvaluateEase(ease_, t, easeParam_, easePeriod_);
}

void Tween::Fire(const CallbackRef& callback) {
    if (!callback) return;
    CallbackRef keep = callback;  // the callback may replace or drop itself
    TweenManager::Invoke(*keep);
}

void Tween::ApplyFrom(bool) {
    Log::Warning("[Tween.From] only value tweens can play from a value");
}

void Tween::OnKilled(bool) {}

void Tween::Release() {
    onStart_ = onPlay_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    customEase_ = nullptr;
}

}  // namespace engine
