// The value tween behind Tween::To: reads a start value through a getter when it starts and writes
// eased values through a setter. TweenTraits says how a value type interpolates; give a type of
// your own a TweenTraits to tween it.
#pragma once
#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

// Interpolation is unclamped so that Back and Elastic can overshoot.
template <class T>
struct TweenTraits {
    // The result is a + (b - a) * t for any t: from 0 to 10, a t of 1.1 gives 11.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
};

// Colours go channel by channel, alpha included, and nothing here clamps them, so an overshooting
// ease can take a channel below 0 or above 1.
template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

template <class T>
class Tweener : public Tween {
  public:
    using Traits = TweenTraits<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), endGiven_(endValue) {
        duration_ = duration;
    }

  protected:
    // Fixes both ends of the tween. After ApplyFrom they are already set; otherwise the getter
    // supplies the start, and a relative end is counted from it: start 2 with 3 given ends at 5.
    bool Startup() override {
        if (!Reachable("Startup")) return false;
        if (!fromApplied_) {
            start_ = getter_();
            end_ = relative_ ? Traits::Add(start_, endGiven_) : endGiven_;
        }
        // Taken after both cases so that a From tween has it too; incremental loops move on by
        // whole multiples of it.
        change_ = Traits::Sub(end_, start_);
        return true;
    }

    void Apply(Cursor, Cursor to, bool, Mode) override {
        if (!TouchAllowed()) return;
        // Odd yoyo loops run backwards. The fraction is flipped before easing, so the way back
        // retraces the same curve: 0.25 into loop 1 is eased as 0.75.
        bool mirrored = loopType_ == LoopType::Yoyo && to.loop % 2 == 1;
        float eased = EasedFraction(mirrored ? 1 - to.fraction : to.fraction);
        // From 0 to 10, incremental loop 2 at an eased 0.5 writes 5 + 2 * 10 = 25.
        setter_(ValueAt(eased, loopType_ == LoopType::Incremental ? to.loop : 0));
    }

    // The value at an eased fraction of a loop, `increments` whole changes further on.
    virtual T ValueAt(float eased, int increments) const {
        T value = Traits::Lerp(start_, end_, eased);
        return increments ? Traits::Add(value, Traits::Scale(change_, static_cast<float>(increments)))
                          : value;
    }

    // Swaps the roles: the given value becomes the start and the current value the end. Relative,
    // a current 10 with -4 given runs from 6 to 10.
    void ApplyFrom(bool isRelative) override {
        if (WarnIfStarted("From") || !Reachable("From")) return;
        T current = getter_();
        start_ = isRelative ? Traits::Add(current, endGiven_) : endGiven_;
        end_ = current;
        // Keeps Startup from reading the getter again, which would now find the start written
        // below instead of the real end.
        fromApplied_ = true;
        setter_(start_);
    }

    // Comes before the getter is called: a missing function logs an error and abandons the tween,
    // otherwise TouchAllowed decides.
    bool Reachable(const char* method) {
        if (!getter_ || !setter_) {
            Log::Error(std::string("[Tween.") + method +
                       "] a value tween needs a getter and a setter: killed");
            Abandon();
            return false;
        }
        return TouchAllowed();
    }

    // Clearing the functions also frees whatever they captured.
    void Release() override {
        Tween::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

    Getter getter_;
    Setter setter_;
    // The value as passed in: an end, an offset or, after ApplyFrom, a start.
    T endGiven_;
    T start_{}, end_{}, change_{};
    bool fromApplied_ = false;
};

// type_identity_t keeps both functions out of deduction, so lambdas convert and T comes from
// endValue alone: 1 makes an int tween, 1.0f a float one.
template <class T>
TweenPtr Tween::To(std::function<std::type_identity_t<T>()> getter,
                   std::function<void(std::type_identity_t<T>)> setter, T endValue, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    Register(tween);
    return tween;
}

}  // namespace engine
