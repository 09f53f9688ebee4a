/*
 * Sets the version property before starting the SDK, then polls once per real second until the SDK
 * is ready or the time is up.
 */
#include "services/analytics/SingularManager.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "sdk/Attribution.hpp"

namespace Quenzibo {

void SingularManager::Initialize() {
    sdk::Attribution::SetGlobalProperty("version", engine::Application::version(), true);
    sdk::Attribution::Start();
    StartCoroutine(CheckStatus());
}

engine::Routine SingularManager::CheckStatus() {
    const float start = engine::Time::realtimeSinceStartup();
    for (;;) {
        // Asked before the first wait, so an SDK that is ready at once passes without delay.
        if (sdk::Attribution::IsInitialized()) {
            InitializationPass();
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(1);
        if (engine::Time::realtimeSinceStartup() - start >= checkIfInitSeconds) {
            InitializationFail();
            co_return;
        }
    }
}

}  // namespace Quenzibo
