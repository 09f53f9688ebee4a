// Sequence layout and playback: a move of the sequence runs loop by loop, and inside a loop
// visits its items in time order (reverse order going backwards), so that later tweens on the
// same value win and callbacks fire once, in order, however long the frame.
#include "engine/tween/Sequence.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {
double NonNegative(float seconds, const char* method) {
    if (seconds >= 0) return seconds;
    Log::Warning(std::string("[Sequence.") + method + "] negative time " + std::to_string(seconds) +
                 ": 0 used");
    return 0;
}
}  // namespace

Sequence::Sequence() {
    ease_ = Ease::Linear;
}

SequencePtr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

// ---- Layout ----

bool Sequence::Editable(const char* method) const {
    if (!IsActive()) return false;
    if (Started() || IsNested()) {
        Log::Warning(std::string("[Sequence.") + method +
                     "] a sequence cannot change once it has started or is nested: build it first");
        return false;
    }
    return true;
}

bool Sequence::Adoptable(const TweenPtr& tween, const char* method) const {
    std::string where = std::string("[Sequence.") + method + "] ";
    if (!tween) {
        Log::Error(where + "no tween given");
        return false;
    }
    if (!Editable(method)) return false;
    // Only a sequence that is not nested can be edited, so itself is the only possible cycle.
    if (tween.get() == this) {
        Log::Error(where + "a sequence cannot contain itself");
        return false;
    }
    if (!tween->IsActive() || tween->Started() || tween->IsNested()) {
        Log::Warning(where + "the tween is killed, has started or is in another sequence: not added");
        return false;
    }
    return true;
}

namespace {
// The sequence's length in single precision, never below `end`: rounded down, the last item would
// stop an instant short of its own end and never complete.
float Covering(double end) {
    float length = static_cast<float>(end);
    return length < end ? std::nextafter(length, std::numeric_limits<float>::infinity()) : length;
}
}  // namespace

void Sequence::Place(double at, TweenPtr tween, TweenCallback callback) {
    double end = at;
    if (tween) {
        if (tween->loops_ < 0) {
            Log::Warning("[Sequence.Insert] a nested tween cannot loop for ever: it plays once");
            tween->loops_ = 1;
        }
        at += tween->delay_;  // a nested tween waits on the sequence's timeline
        tween->delay_ = 0;
        tween->SkipDelay();
        tween->parent_ = this;
        end = at + tween->TotalDuration();
    }
    auto after = std::upper_bound(items_.begin(), items_.end(), at,
                                  [](double t, const Item& item) { return t < item.start; });
    items_.insert(after, Item{at, std::move(tween), std::move(callback)});
    duration_ = Covering(std::max<double>(duration_, end));
}

void Sequence::Shift(double seconds) {
    for (auto& item : items_) item.start += seconds;
    duration_ = Covering(duration_ + seconds);
}

SequencePtr Sequence::Append(TweenPtr tween) {
    if (!Adoptable(tween, "Append")) return Me();
    lastStart_ = duration_;
    Place(duration_, std::move(tween), nullptr);
    return Me();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    if (Adoptable(tween, "Join")) Place(lastStart_, std::move(tween), nullptr);
    return Me();
}

SequencePtr Sequence::Insert(float atTime, TweenPtr tween) {
    if (!Adoptable(tween, "Insert")) return Me();
    lastStart_ = NonNegative(atTime, "Insert");
    Place(lastStart_, std::move(tween), nullptr);
    return Me();
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
    if (!Adoptable(tween, "Prepend")) return Me();
    Shift(tween->delay_ + tween->TotalDuration());
    lastStart_ = 0;
    Place(0, std::move(tween), nullptr);
    return Me();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return Me();
    lastStart_ = duration_;
    duration_ = static_cast<float>(duration_ + NonNegative(seconds, "AppendInterval"));
    return Me();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (!Editable("PrependInterval")) return Me();
    Shift(NonNegative(seconds, "PrependInterval"));
    lastStart_ = 0;
    return Me();
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(duration_, std::move(callback));
}

SequencePtr Sequence::InsertCallback(float atTime, TweenCallback callback) {
    if (!Editable("InsertCallback")) return Me();
    if (!callback) {
        Log::Warning("[Sequence.InsertCallback] empty callback: not added");
        return Me();
    }
    lastStart_ = NonNegative(atTime, "InsertCallback");
    Place(lastStart_, nullptr, std::move(callback));
    return Me();
}

// ---- Playback ----

void Sequence::Apply(Cursor from, Cursor to, bool forward, Mode mode) {
    std::uint32_t generation = Generation();
    double d = duration_;
    // A Restart (or Incremental, which a sequence plays as Restart) loop begins from scratch;
    // a Yoyo loop turns round where the last one ended.
    bool restarts = loopType_ != LoopType::Yoyo;
    if (forward) {
        for (int loop = from.loop; loop <= to.loop; ++loop) {
            bool newLoop = loop != from.loop;
            if (newLoop && restarts) RewindItems();
            bool fresh = newLoop ? restarts : rewound_;
            rewound_ = false;
            RunPass(loop, newLoop ? 0 : from.fraction * d, loop == to.loop ? to.fraction * d : d, fresh, mode,
                    generation);
            if (!Alive(generation)) return;
        }
    } else {
        for (int loop = from.loop; loop >= to.loop; --loop) {
            bool newLoop = loop != from.loop;
            if (newLoop && restarts) FinishItems();
            RunPass(loop, newLoop ? d : from.fraction * d, loop == to.loop ? to.fraction * d : 0, false, mode,
                    generation);
            if (!Alive(generation)) return;
        }
    }
}

double Sequence::EasedTime(double seconds) const {
    double d = duration_;
    if (d <= 0) return 0;
    // The usual linear sequence keeps exact times, so a tween starting on a frame's edge stays put.
    if (ease_ == Ease::Linear && !customEase_) return std::clamp(seconds, 0.0, d);
    return std::clamp(d * EasedFraction(seconds / d), 0.0, d);
}

void Sequence::RunPass(int loop, double from, double to, bool fresh, Mode mode, std::uint32_t generation) {
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        from = duration_ - from;
        to = duration_ - to;
    }
    double a = EasedTime(from), b = EasedTime(to);
    if (a == b && !fresh) return;
    bool forward = b >= a;
    // Going forward a callback fires when the pass reaches its time, going backwards when it
    // leaves it; a fresh pass also catches the callbacks at its very start.
    auto visit = [&](const Item& item) {
        if (item.tween) {
            item.tween->DriveTo(b - item.start, forward, mode);
        } else if (mode == Mode::Update) {
            double t = item.start;
            bool due = forward ? (a < t && t <= b) || (fresh && t == a) : (b <= t && t < a);
            if (due) TweenManager::Invoke(item.callback);
        }
        return Alive(generation);
    };
    if (forward) {
        for (const auto& item : items_)
            if (!visit(item)) return;
    } else {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (!visit(*it)) return;
    }
}

// Latest first, so the earliest tween of a shared value leaves its start value.
void Sequence::RewindItems() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween) it->tween->DriveTo(-1, false, Mode::Silent);
}

void Sequence::FinishItems() {
    for (const auto& item : items_)
        if (item.tween) item.tween->DriveTo(item.tween->TotalDuration(), true, Mode::Silent);
}

// No need to replay the loops back: rewinding every item lands on the same values.
void Sequence::RewindToStart() {
    RewindItems();
    ResetClock();
    rewound_ = true;
}

void Sequence::OnKilled(bool fireCallbacks) {
    for (const auto& item : items_)
        if (item.tween) item.tween->DoKill(fireCallbacks);
}

void Sequence::Release() {
    Tween::Release();
    for (const auto& item : items_) {
        if (!item.tween) continue;
        item.tween->Release();
        item.tween->parent_ = nullptr;  // a handle may outlive this sequence
    }
    items_.clear();
}

}  // namespace engine
