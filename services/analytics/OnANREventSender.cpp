/*
 * Turns the count into text before sending, so both sinks receive a string such as "3" rather than
 * a number.
 */
#include "services/analytics/OnANREventSender.hpp"

#include "engine/core/Check.hpp"
#include "services/analytics/EventManager.hpp"

namespace Quenzibo {

void OnANREventSender::OnANRDetected(int anrCount) {
    auto* events = EventManager::Instance();
    TW_CHECK(events, "[OnANREventSender.OnANRDetected] No EventManager: 'ANR' not sent");
    events->Send("ANR", {{"count", std::to_string(anrCount)}});
}

}  // namespace Quenzibo
