/*
 * Drives one start attempt as a chain of SDK callbacks: Initialize asks for the dependency check,
 * DependenciesChecked flushes the queue and starts the remote fetch, and Fetched reports pass or
 * fail. _checkingDependencies decides whether LogEvent queues or logs, and it is raised again for
 * each attempt. A failed check ends the attempt before consent or fetch. SetConsent may come
 * before or after the check, as the choice is stored.
 */
#include "services/analytics/FirebaseManager.hpp"

#include "engine/core/Log.hpp"
#include "sdk/RemoteConfig.hpp"

namespace Quenzibo {

void FirebaseManager::LogEvent(const std::string& eventName,
                               const std::vector<sdk::AnalyticsParameter>& parameters) {
    if (_checkingDependencies)
        eventList.push_back({eventName, parameters});
    else
        sdk::Analytics::LogEvent(eventName, parameters);
}

void FirebaseManager::LogEvent(const std::string& eventName) {
    if (_checkingDependencies)
        eventList.push_back({eventName, std::nullopt});
    else
        sdk::Analytics::LogEvent(eventName);
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
    LogEvent(eventName, std::vector<sdk::AnalyticsParameter>{{parameterName, parameterValue}});
}

std::string FirebaseManager::GetValue(const std::string& key) const {
    return sdk::RemoteConfig::GetValue(key);
}

void FirebaseManager::Initialize() {
    // Raised before the SDK is asked, since the answer lowers it; in the other order an immediate
    // answer would be overwritten and events would stay queued.
    _checkingDependencies = true;
    // The SDK may answer after the manager is destroyed. The handle then yields null and the
    // answer is dropped, where a captured this would dangle.
    engine::Handle<FirebaseManager> self(this);
    sdk::Analytics::CheckAndFixDependencies([self](sdk::DependencyStatus status) {
        if (auto* manager = self.get()) manager->DependenciesChecked(status);
    });
}

void FirebaseManager::DependenciesChecked(sdk::DependencyStatus status) {
    _checkingDependencies = false;
    auto queued = std::move(eventList);
    // A moved-from vector has unspecified content, so clear() makes sure that no event is sent
    // twice.
    eventList.clear();
    for (auto& e : queued) {
        // No value and an empty vector differ: each queued event goes out through the matching SDK
        // overload, as it would have if logged at once.
        if (e.parameters)
            sdk::Analytics::LogEvent(e.eventName, *e.parameters);
        else
            sdk::Analytics::LogEvent(e.eventName);
    }

    dependenciesAvailable_ = status == sdk::DependencyStatus::Available;
    if (!dependenciesAvailable_) {
        engine::Log::Error(std::string("[FirebaseManager.Initialize] Could not resolve all dependencies: ") +
                           sdk::Name(status));
        InitializationFail();
        return;
    }
    ApplyConsent();
    engine::Log::Info("[Quenzibo.FirebaseManager] Initializing Remote Config...");
    engine::Handle<FirebaseManager> self(this);
    // The bool is ignored because Fetched reads the SDK's own fetch status.
    sdk::RemoteConfig::FetchAndActivate([self](bool) {
        if (auto* manager = self.get()) manager->Fetched();
    });
}

void FirebaseManager::Fetched() {
    const auto status = sdk::RemoteConfig::lastFetchStatus();
    if (status == sdk::LastFetchStatus::Success) {
        InitializationPass();
        return;
    }
    std::string line = std::string("RemoteConfig status: ") + sdk::Name(status);
    if (status == sdk::LastFetchStatus::Failure)
        line += std::string("\nFailure Reason:") + sdk::Name(sdk::RemoteConfig::lastFetchFailureReason());
    engine::Log::Error(line);
    InitializationFail();
}

void FirebaseManager::SetConsent(const AnalyticsConsent& consent) {
    consent_ = consent;
    // Before a successful check the choice is only stored, and DependenciesChecked applies it.
    if (dependenciesAvailable_) ApplyConsent();
}

void FirebaseManager::ApplyConsent() {
    using sdk::ConsentStatus;
    using sdk::ConsentType;
    auto status = [](bool granted) { return granted ? ConsentStatus::Granted : ConsentStatus::Denied; };
    // An app for children: its ads never store, share or personalise while child-directed treatment is on.
    const bool adsMayUseData = !consent_.childDirected;
    sdk::Analytics::SetConsent({{ConsentType::AnalyticsStorage, status(consent_.analyticsStorage)}});
    sdk::Analytics::SetConsent({{ConsentType::AdStorage, status(adsMayUseData && consent_.adStorage)}});
    sdk::Analytics::SetConsent({{ConsentType::AdUserData, status(adsMayUseData && consent_.adUserData)}});
    sdk::Analytics::SetConsent(
        {{ConsentType::AdPersonalization, status(adsMayUseData && consent_.adPersonalization)}});
}

}  // namespace Quenzibo
