/*
 * Listens for the system's low-memory notice from Start until OnDestroy and turns the first one
 * into an event.
 */
#include "services/analytics/OnLowMemoryEventSender.hpp"

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "services/analytics/EventManager.hpp"

namespace Quenzibo {

void OnLowMemoryEventSender::Start() {
    engine::Application::lowMemory.Add(this, &OnLowMemoryEventSender::OnLowMemory);
}

void OnLowMemoryEventSender::OnDestroy() {
    // Must name the same object and method as Add, or the application-wide event would keep a
    // destroyed component subscribed.
    engine::Application::lowMemory.Remove(this, &OnLowMemoryEventSender::OnLowMemory);
}

// 2560 MB is exactly 2.5 and gives "2", while 3584 MB is 3.5 and gives "4".
std::string OnLowMemoryEventSender::MemoryGigabytes(int megabytes) {
    // std::nearbyint rounds halves to even in the default rounding mode.
    return std::to_string(static_cast<long>(std::nearbyint(static_cast<float>(megabytes) / 1024.0f)));
}

void OnLowMemoryEventSender::OnLowMemory() {
    if (m_hasLowMemoryWarning) return;
    m_hasLowMemoryWarning = true;
    auto* events = EventManager::Instance();
    TW_CHECK(events, "[OnLowMemoryEventSender.OnLowMemory] No EventManager: 'low_memory' not sent");
    events->Send("low_memory", {{"memory", MemoryGigabytes(engine::SystemInfo::systemMemorySize())},
                                {"model", engine::SystemInfo::deviceModel()},
                                {"action", "none"}});
}

}  // namespace Quenzibo
