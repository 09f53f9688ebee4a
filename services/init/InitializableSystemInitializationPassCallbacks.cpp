/*
 * Starts one routine per config, so configs wait side by side while the systems within a config
 * are taken in order. The sign of a system's time-out picks which of its wait routines is awaited,
 * and the callbacks follow the last wait.
 */
#include "services/init/InitializableSystemInitializationPassCallbacks.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Quenzibo {

void InitializableSystemInitializationPassCallbacks::Start() {
    for (std::size_t i = 0; i < configs.size(); ++i) StartCoroutine(Run(i));
}

// Takes an index because a reference into configs would dangle if the vector reallocated during a
// wait.
engine::Routine InitializableSystemInitializationPassCallbacks::Run(std::size_t config) {
    const std::string where =
        "[InitializableSystemInitializationPassCallbacks.Run] config " + std::to_string(config);
    for (std::size_t i = 0; i < configs[config].systems.size(); ++i) {
        InitializableSystem* system = configs[config].systems[i].get();
        if (!system) {
            engine::Log::Warning(where + ": system " + std::to_string(i) + " is missing; not waited for");
            continue;
        }
        // Stands when the list of time-outs is too short; being negative, it selects the wait for
        // pass or fail.
        float timeout = -1;
        if (i < configs[config].timeouts.size())
            timeout = configs[config].timeouts[i];
        else
            engine::Log::Error(where + ": no time-out for system " + std::to_string(i) +
                               "; waiting for its pass or fail");
        // Read anew for each system, so time spent on earlier ones does not use up this one's
        // limit.
        const float now = engine::Time::realtimeSinceStartup();
        if (timeout < 0)
            co_await system->WaitToPassOrFail(checkSecondsInverval);
        else if (timeout > 0)
            co_await system->WaitToInitializeOrTimeOut(now, timeout, checkSecondsInverval);
        else
            co_await system->WaitToInitialize(checkSecondsInverval);
    }
    configs[config].callbacks.Invoke();
}

}  // namespace Quenzibo
