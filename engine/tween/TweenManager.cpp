// The manager's list of running tweens and its update pass. The pass walks the tweens that were
// in the list when it began; callbacks may kill or make tweens freely because nothing leaves
// the list before the pass ends.
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

constexpr std::uint32_t kDefaultSeed = 0x9E3779B9u;

struct ManagerState {
    std::vector<TweenPtr> tweens;  // in order of making, which is the order of updating
    bool updating = false;
    int invoking = 0;
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    std::function<float()> random;
    std::uint32_t seed = kDefaultSeed;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

// Runs `work`; what it throws is logged under `what` and answered with false.
template <class Work>
bool Guarded(const char* what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error(what);
    }
    return false;
}

float SafeDelta(float delta, const char* which) {
    if (delta >= 0 && std::isfinite(delta)) return delta;
    Log::Warning(std::string("[TweenManager.Update] ") + which + " delta " + std::to_string(delta) +
                 " is not a time step: 0 used");
    return 0;
}

}  // namespace

void TweenManager::Add(TweenPtr tween) {
    State().tweens.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    auto& s = State();
    if (s.updating) {
        Log::Error("[TweenManager.Update] called from inside a tween update: ignored");
        return;
    }
    scaledDelta = SafeDelta(scaledDelta, "scaled");
    unscaledDelta = SafeDelta(unscaledDelta, "unscaled");
    struct Pass {
        bool& flag;
        explicit Pass(bool& f) : flag(f) { flag = true; }
        ~Pass() { flag = false; }
    } pass(s.updating);
    for (std::size_t i = 0, count = s.tweens.size(); i < count; ++i) {
        // A raw pointer is enough: the list only grows during the pass, and a moved handle
        // still owns its tween.
        Tween* t = s.tweens[i].get();
        if (!t->active_ || t->parent_ || !t->TouchAllowed() || !t->playing_) continue;
        float delta = t->unscaled_ ? unscaledDelta : scaledDelta;
        if (!Guarded("[TweenManager.Update] a tween's getter or setter threw, the tween is killed",
                     [&] { t->Step(delta); }))
            t->Abandon();
    }
    DropKilled();
}

void TweenManager::DropKilled() {
    auto& list = State().tweens;
    std::vector<TweenPtr> killed;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->parent_) continue;  // its sequence owns it now
        if (!list[i]->active_) {
            killed.push_back(std::move(list[i]));
        } else {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
    }
    list.resize(kept);
    for (const auto& tween : killed) tween->Release();
}

namespace {
// Kills the matching tweens that exist now; tweens made by their callbacks are left alone.
template <class Match>
int KillWhere(std::vector<TweenPtr>& list, bool complete, Match match) {
    int killed = 0;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        TweenPtr t = list[i];
        if (!t->IsActive() || t->IsNested() || !match(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

template <class Match>
int CountWhere(const std::vector<TweenPtr>& list, Match match) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const TweenPtr& t) {
        return t->IsActive() && !t->IsNested() && match(*t);
    }));
}
}  // namespace

int TweenManager::KillAll(bool complete) {
    return KillWhere(State().tweens, complete, [](const Tween&) { return true; });
}

int TweenManager::Kill(const void* targetKey, bool complete) {
    if (!targetKey) {
        Log::Warning("[TweenManager.Kill] no target given: nothing killed");
        return 0;
    }
    return KillWhere(State().tweens, complete,
                     [targetKey](const Tween& t) { return t.Target() == targetKey; });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere(State().tweens, complete, [id](const Tween& t) { return !id.empty() && t.Id() == id; });
}

bool TweenManager::IsTweening(const void* targetKey, bool alsoCheckIfPlaying) {
    return targetKey && CountWhere(State().tweens, [&](const Tween& t) {
                            return t.Target() == targetKey && (!alsoCheckIfPlaying || t.IsPlaying());
                        }) > 0;
}

int TweenManager::PlayingCount() {
    return CountWhere(State().tweens, [](const Tween& t) { return t.IsPlaying(); });
}

int TweenManager::TotalCount() {
    return CountWhere(State().tweens, [](const Tween&) { return true; });
}

void TweenManager::SetDefaultEase(Ease ease) {
    State().defaultEase = ease;
}
Ease TweenManager::DefaultEase() {
    return State().defaultEase;
}
void TweenManager::SetDefaultAutoKill(bool autoKill) {
    State().defaultAutoKill = autoKill;
}
bool TweenManager::DefaultAutoKill() {
    return State().defaultAutoKill;
}

void TweenManager::SetRandomSource(std::function<float()> zeroToOne) {
    State().random = std::move(zeroToOne);
}

void TweenManager::SeedRandom(std::uint32_t seed) {
    State().seed = seed ? seed : kDefaultSeed;
}

float TweenManager::Random01() {
    auto& s = State();
    if (s.random) {
        float r = s.random();
        return r >= 0 && r < 1 ? r : 0.0f;  // a faulty source must not push shakes out of range
    }
    // xorshift32: small, fast, and the same sequence on every platform for a given seed.
    s.seed ^= s.seed << 13;
    s.seed ^= s.seed >> 17;
    s.seed ^= s.seed << 5;
    return static_cast<float>(s.seed >> 8) / 16777216.0f;
}

void TweenManager::Invoke(const TweenCallback& callback) {
    auto& s = State();
    ++s.invoking;
    Guarded("[TweenManager.Invoke] a tween callback threw", callback);
    --s.invoking;
}

void TweenManager::Reset() {
    auto& s = State();
    if (s.updating || s.invoking > 0) {
        Log::Error("[TweenManager.Reset] not allowed from inside a tween update or callback: ignored");
        return;
    }
    std::vector<TweenPtr> tweens = std::move(s.tweens);
    s.tweens.clear();
    for (const auto& tween : tweens) {
        if (tween->parent_) continue;
        tween->DoKill(false);
        tween->Release();
    }
    s.defaultEase = Ease::OutQuad;
    s.defaultAutoKill = true;
    s.random = nullptr;
    s.seed = kDefaultSeed;
}

}  // namespace engine
