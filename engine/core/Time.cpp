/*
 * Keeps the engine clock in one static record. Advance moves its times, deltas and frame count
 * together once per frame, so every reader within a frame gets the same values. Totals are summed
 * in double and cast to float on reading, which keeps small frame steps from being lost as the
 * total grows. The local date is separate and comes from the system or an injected source.
 */
#include "engine/core/Time.hpp"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
struct Clock {
    double time = 0, unscaled = 0, realtime = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t frames = 0;
    std::function<std::tm()> localNow;
};
Clock& C() {
    static Clock clock;
    return clock;
}
}  // namespace

float Time::time() {
    return static_cast<float>(C().time);
}
float Time::deltaTime() {
    return C().delta;
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaled);
}
float Time::unscaledDeltaTime() {
    return C().unscaledDelta;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().realtime);
}
float Time::timeScale() {
    return C().scale;
}
// Takes effect at the next Advance; the current delta stays as it is.
void Time::setTimeScale(float scale) {
    C().scale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
    return C().frames;
}
float Time::fixedDeltaTime() {
    return 0.02f;
}

void Time::Advance(float realDelta) {
    auto& c = C();
    realDelta = std::max(0.0f, realDelta);
    c.unscaledDelta = realDelta;
    // At scale 0.5 a frame of 0.1 seconds adds 0.05 to time and 0.1 to the other two totals.
    c.delta = realDelta * c.scale;
    c.unscaled += realDelta;
    c.realtime += realDelta;
    c.time += c.delta;
    ++c.frames;
}

void Time::Reset() {
    // The injected date source is carried over the reset.
    auto source = std::move(C().localNow);
    C() = Clock{};
    C().localNow = std::move(source);
}

std::tm Time::LocalNow() {
    if (C().localNow) return C().localNow();
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Time::SetLocalNowSource(std::function<std::tm()> source) {
    C().localNow = std::move(source);
}

}  // namespace engine
