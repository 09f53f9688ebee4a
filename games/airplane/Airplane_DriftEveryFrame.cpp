/*
 * Turns clock readings into steps: each pass subtracts the previous reading from the current one,
 * so readings of 2.00 and 2.02 give a dt of 0.02.
 */
#include "games/airplane/Airplane_DriftEveryFrame.hpp"

#include "engine/core/Time.hpp"

namespace Tumblewick::Games::Airplane {

engine::Routine DriftEveryFrame(std::function<void(float now, float dt)> step) {
    float last = engine::Time::time();
    co_await engine::WaitForEndOfFrame();
    while (true) {
        float now = engine::Time::time();
        float dt = now - last;
        last = now;
        if (dt > 0) step(now, dt);
        co_await engine::NextFrame();
    }
}

}  // namespace Tumblewick::Games::Airplane
