// The one place tweens are driven from: the engine calls Update once per frame (after routines,
// before LateUpdate). Also: killing by target or id, counts for the debug overlay, the library
// defaults (ease OutQuad, auto-kill on), and the random source shake tweens draw from.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/Tween.hpp"

namespace engine {

class TweenManager {
  public:
    // Moves every playing tween, unscaled ones by unscaledDelta, the others by scaledDelta.
    // Tweens made during the update start on the next one; a tween whose target lifetime has
    // expired is killed silently; killed tweens are dropped when the update ends.
    static void Update(float scaledDelta, float unscaledDelta);

    // Each answers how many tweens it killed; complete: jump each to its end first (OnComplete).
    static int KillAll(bool complete = false);
    static int Kill(const void* targetKey, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    // Only tweens not inside a sequence count, here and below.
    static bool IsTweening(const void* targetKey, bool alsoCheckIfPlaying = false);
    static int PlayingCount();
    static int TotalCount();

    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    static void SetDefaultAutoKill(bool autoKill);
    static bool DefaultAutoKill();

    // A source of floats in [0, 1); without one, a small generator seeded by SeedRandom.
    static void SetRandomSource(std::function<float()> zeroToOne);
    static void SeedRandom(std::uint32_t seed);
    static float Random01();

    // Drops every tween without firing anything and restores the defaults. Not from a callback.
    static void Reset();

  private:
    friend class Tween;
    friend class Sequence;
    static void Add(TweenPtr tween);
    // Runs a tween callback; one that throws is logged and the update goes on.
    static void Invoke(const TweenCallback& callback);
    static void DropKilled();
};

}  // namespace engine
