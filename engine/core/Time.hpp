// The engine clock: scaled game time, unscaled time and real time since start-up.
// All timing in game code reads this clock; the frame loop is the only writer.
#pragma once
#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are clamped to 0
    static std::int64_t frameCount();
    static float fixedDeltaTime();

    // The frame loop advances the clock by one frame of `realDelta` seconds.
    static void Advance(float realDelta);
    static void Reset();

    // Local date and time (for greetings and the birth-year gate); tests inject a fixed one.
    static std::tm LocalNow();
    static void SetLocalNowSource(std::function<std::tm()> source);
};

}  // namespace engine
