// A tween: a value animated over time, with delay, loops, ease, callbacks and playback control.
// Tweens are made by the factories here (To, Rotate, Punch, Shake, Virtual, DelayedCall) or by
// Sequence::Create, are held by shared handles, and are driven by TweenManager::Update each frame.
// A new tween starts on the next TweenManager::Update after it was made: its delay counts first,
// then OnStart fires and its start value is read.
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop plays backwards, ease mirrored
    Incremental,  // every loop continues from where the previous one ended
};

// How a z-angle rotation reads its end angle.
enum class RotateMode {
    Fast,           // the shortest way to the end angle, never more than half a turn
    FastBeyond360,  // straight to the end angle as given: 0 to 720 spins twice
    LocalAxisAdd,   // the end angle is added to the current angle
    WorldAxisAdd,   // same as LocalAxisAdd: in 2D both axes are the screen's z
};

// The value types punch and shake tweens move (positions, scales, z-angles).
template <class T>
concept TweenVector = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Factories (each registers the tween with the TweenManager) ----

    // Animates a value from whatever `getter` answers when the tween starts to `endValue`.
    // The value type is taken from `endValue`; any type with TweenTraits works.
    template <class T>
    static TweenPtr To(std::function<std::type_identity_t<T>()> getter,
                       std::function<void(std::type_identity_t<T>)> setter, T endValue, float duration);
    // A z-angle in degrees; see RotateMode.
    static TweenPtr Rotate(std::function<float()> getter, std::function<void(float)> setter, float endAngle,
                           float duration, RotateMode mode = RotateMode::Fast);
    // Swings towards `punch` and back with decaying strength, ending exactly at the start value.
    // `vibrato`: oscillations per second; `elasticity` (0..1): how far the swing goes past the start
    // on the way back (0: only between the start and the punch).
    template <TweenVector T>
    static TweenPtr Punch(std::function<std::type_identity_t<T>()> getter,
                          std::function<void(std::type_identity_t<T>)> setter, T punch, float duration,
                          int vibrato = 10, float elasticity = 1);
    // Jitters around the start value within `strength` and ends at it. `vibrato`: direction changes
    // per second; `randomness` (0..180 degrees): how far each new direction strays from straight back.
    // Directions come from TweenManager::Random01.
    template <TweenVector T>
    static TweenPtr Shake(std::function<std::type_identity_t<T>()> getter,
                          std::function<void(std::type_identity_t<T>)> setter, float duration, T strength,
                          int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // A float with no owner: `onUpdate` receives every value from `from` to `to`.
    static TweenPtr Virtual(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls `callback` once after `seconds` (of real time unless ignoreTimeScale is false).
    static TweenPtr DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = true);

    // ---- Settings (chainable; the ones that shape timing only work before the tween starts) ----

    TweenPtr SetEase(Ease ease);
    TweenPtr SetEase(Ease ease, float overshootOrAmplitude);
    TweenPtr SetEase(Ease ease, float amplitude, float period);
    TweenPtr SetEase(EaseFunction curve);
    TweenPtr SetDelay(float seconds);
    // loops: -1 (or any negative) loops for ever; 0 counts as 1.
    TweenPtr SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: moved by the unscaled frame delta, so it runs on while the game's time scale is 0.
    TweenPtr SetUpdate(bool unscaled);
    // `key` identifies the animated object for TweenManager::Kill and IsTweening. While a
    // `lifetime` token is given and has expired, the tween is killed silently and never touches
    // the object again.
    TweenPtr SetTarget(const void* key, std::weak_ptr<void> lifetime = {});
    // The end value is read as an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Jumps to the end value now and animates back to the value it had ("from" tween).
    // isRelative: the end value is an offset from the current value.
    TweenPtr From(bool isRelative = false);
    // false: the tween stays alive (and controllable) after it completes.
    TweenPtr SetAutoKill(bool autoKill = true);
    TweenPtr SetId(std::string id);

    TweenPtr OnStart(TweenCallback callback);         // the first time it plays, after the delay
    TweenPtr OnPlay(TweenCallback callback);          // at its start and every time it is resumed
    TweenPtr OnUpdate(TweenCallback callback);        // after every move of its value
    TweenPtr OnStepComplete(TweenCallback callback);  // every finished loop, either direction
    TweenPtr OnComplete(TweenCallback callback);      // when it reaches its end going forward
    TweenPtr OnKill(TweenCallback callback);          // when killed (not when its target expired)

    // ---- Control (a tween inside a sequence is driven by it and refuses these) ----

    // complete: first jump to the end and fire OnComplete, as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end and fires OnComplete; kills the tween when it auto-kills. A tween that
    // loops for ever goes to the end of its current loop instead, fires OnStepComplete and
    // OnComplete, and is killed.
    void Complete();
    // Rewinds and plays again; OnStart fires again when it restarts.
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();
    void PlayBackwards();
    void PlayForward();
    // Back to the start values, paused, delay to wait again.
    void Rewind();
    // Jumps to `position` seconds (loops included, delay skipped), paused unless andPlay.
    void Goto(float position, bool andPlay = false);

    // ---- State ----

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    // Seconds without the delay; infinity for endless loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 of the whole tween (or of the current loop); an endless tween answers the current loop's.
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    const void* Target() const { return targetKey_; }
    const std::string& Id() const { return id_; }
    bool IsNested() const { return parent_ != nullptr; }

  protected:
    Tween();

    // Which callbacks a move may fire.
    enum class Mode {
        Update,  // a frame's step: every callback
        Goto,    // a jump asked for by code: no OnStart/OnPlay, no callbacks inside sequences
        Silent,  // rewinding: values only
    };
    // Where the values stand: which loop, and how far into it (0..1, before yoyo mirroring).
    struct Cursor {
        int loop = 0;
        double fraction = 0;
    };

    // Reads what the tween needs from its target when it starts; false when it could not.
    virtual bool Startup() = 0;
    // Puts the values where `to` says; sequences also run everything between `from` and `to`.
    virtual void Apply(Cursor from, Cursor to, bool forward, Mode mode) = 0;
    virtual void ApplyFrom(bool isRelative);
    virtual void RewindToStart();
    virtual void OnKilled(bool fireCallbacks);
    // Drops everything the tween holds (callbacks may hold handles to it).
    virtual void Release();

    float EasedFraction(double fraction) const;
    double TotalDuration() const;
    // False (and the tween killed silently) when its target's lifetime token has expired.
    bool TouchAllowed();
    // Still running the same course: not killed, and not re-controlled by a callback.
    bool Alive(std::uint32_t generation) const { return active_ && generation_ == generation; }
    std::uint32_t Generation() const { return generation_; }
    bool Started() const { return startupDone_; }
    bool WarnIfStarted(const char* method) const;
    // Kills without OnKill: for a target that is gone or a tween that cannot run.
    void Abandon() { DoKill(false); }

    float duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;

  private:
    friend class Sequence;
    friend class TweenManager;
    using CallbackRef = std::shared_ptr<const TweenCallback>;

    static void Register(const TweenPtr& tween);
    TweenPtr Self() { return shared_from_this(); }
    TweenPtr SetCallback(CallbackRef& slot, TweenCallback callback);
    bool Controllable(const char* method) const;
    // One frame's step of a tween the manager drives.
    void Step(float delta);
    // Driven by a parent sequence: `time` is its local time, negative before it is reached.
    void DriveTo(double time, bool forward, Mode mode);
    // `complete` on an endless tween means "at the end of its current loop".
    void MoveTo(double target, bool forward, bool complete, Mode mode);
    bool CompletesAt(double target, bool forward) const;
    Cursor CursorAt(double elapsed, bool complete) const;
    void SkipDelay();
    void ResetClock();
    void DoKill(bool fireCallbacks);
    // After a jump asked for by code: pause (or play on) and kill when the jump completed it.
    void FinishJump(std::uint32_t generation, bool andPlay);
    void Fire(const CallbackRef& callback);

    Ease ease_;
    float easeParam_ = kEaseDefault;
    float easePeriod_ = kEaseDefault;
    EaseFunction customEase_;
    float delay_ = 0;
    float elapsedDelay_ = 0;
    bool delayComplete_ = true;
    double elapsed_ = 0;
    Cursor cursor_;
    bool complete_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool startupDone_ = false;
    bool playedOnce_ = false;
    bool autoKill_ = true;
    bool unscaled_ = false;
    const void* targetKey_ = nullptr;
    std::weak_ptr<void> lifetime_;
    bool tracksLifetime_ = false;
    std::string id_;
    Sequence* parent_ = nullptr;
    std::uint32_t generation_ = 0;
    CallbackRef onStart_, onPlay_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine

// Tween::To needs the value tween's definition, which needs Tween's.
#include "engine/tween/Tweener.hpp"
