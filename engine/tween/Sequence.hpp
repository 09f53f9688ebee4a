// A sequence: tweens, intervals and callbacks laid out on one timeline and played as one tween,
// with its own delay, loops, ease (Linear by default) and control. Nested tweens are owned and
// driven by the sequence; build it before it starts, since its layout is fixed from then on.
// A nested tween's delay shifts where it starts on the timeline; endless nested loops play once.
// Incremental loops of a sequence play as Restart.
#pragma once
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
  public:
    static SequencePtr Create();

    // At the end of the timeline.
    SequencePtr Append(TweenPtr tween);
    // At the same time as the last thing added (tween, interval or callback).
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float atTime, TweenPtr tween);
    // At the start, pushing everything else later.
    SequencePtr Prepend(TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback callback);
    SequencePtr InsertCallback(float atTime, TweenCallback callback);

    Sequence();

  protected:
    bool Startup() override { return true; }
    void Apply(Cursor from, Cursor to, bool forward, Mode mode) override;
    void RewindToStart() override;
    void OnKilled(bool fireCallbacks) override;
    void Release() override;

  private:
    struct Item {
        double start = 0;
        TweenPtr tween;          // a nested tween, or
        TweenCallback callback;  // a callback at `start`
    };

    SequencePtr Me() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    bool Editable(const char* method) const;
    bool Adoptable(const TweenPtr& tween, const char* method) const;
    void Place(double at, TweenPtr tween, TweenCallback callback);
    void Shift(double seconds);
    // One stretch of one loop, in loop seconds before the ease; `fresh`: the loop begins here.
    void RunPass(int loop, double from, double to, bool fresh, Mode mode, std::uint32_t generation);
    double EasedTime(double seconds) const;
    void RewindItems();
    void FinishItems();

    std::vector<Item> items_;  // by start time, then by order of adding
    double lastStart_ = 0;
    bool rewound_ = true;  // nothing has played yet: callbacks at time 0 are still due
};

}  // namespace engine
