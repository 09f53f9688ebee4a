/*
 * Sends through FirebaseManager directly, past EventManager, so the sendFirebase and sendSingular
 * switches have no say; with no FirebaseManager it logs an error and sends nothing.
 */
#include "services/analytics/NetworkDisconnectionEventSender.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo {

void NetworkDisconnectionEventSender::OnConnectionLost() {
    auto* analytics = FirebaseManager::Instance();
    TW_CHECK(analytics,
             "[NetworkDisconnectionEventSender.OnConnectionLost] No FirebaseManager: event not sent");
    analytics->LogEvent("no_internet_connection");
    engine::Log::Info("[NetworkDisconnectionEventSender] Event sent: 'no_internet_connection'");
}

}  // namespace Quenzibo
