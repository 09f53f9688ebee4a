/*
 * Reads the refresh rate once, in Start, so a later change of it is not followed.
 */
#include "services/init/NeverSleepPhone.hpp"

#include "engine/core/Application.hpp"

namespace Quenzibo {

void NeverSleepPhone::Start() {
    engine::Application::SetTargetFrameRate(engine::Screen::refreshRate());
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
}

}  // namespace Quenzibo
