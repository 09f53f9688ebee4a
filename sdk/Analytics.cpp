/*
 * Keeps the consent settings and dependency checks in one shared state and passes events on to
 * EventRecorder. CheckAndFixDependencies answers later through the main thread queue, and the
 * first check that succeeds also logs the session's start. Consent is stored and logged but does
 * not hold back events here.
 */
#include "sdk/Analytics.hpp"

#include "engine/core/Log.hpp"
#include "sdk/EventRecorder.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/Platform.hpp"

namespace sdk {
namespace {
// `consent` holds the latest status of each type, `consentCalls` every settings map in call order.
struct State {
    int checks = 0;
    bool sessionStarted = false;
    std::map<ConsentType, ConsentStatus> consent;
    std::vector<std::map<ConsentType, ConsentStatus>> consentCalls;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

const char* Name(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}
const char* Name(ConsentType type) {
    switch (type) {
        case ConsentType::AnalyticsStorage:
            return "analytics_storage";
        case ConsentType::AdStorage:
            return "ad_storage";
        case ConsentType::AdUserData:
            return "ad_user_data";
        case ConsentType::AdPersonalization:
            return "ad_personalization";
    }
    // Reached only by a value outside the four enumerators.
    return "unknown";
}
const char* Name(ConsentStatus status) {
    return status == ConsentStatus::Granted ? "granted" : "denied";
}

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const auto& profile = Platform::profile().analytics;
    // The count goes up before the test, so the first check is number 1. The outcome is fixed
    // here, at the call, and carried into the posted answer.
    const bool fails = AttemptFails(++S().checks, profile.dependencyFailures);
    MainThreadQueue::Post(profile.dependencySeconds, [done = std::move(done), fails] {
        // The flag limits session_start to one until Reset. It is logged before `done` runs, so it
        // comes ahead of events logged from that callback.
        if (!fails && !S().sessionStarted) {
            S().sessionStarted = true;
            LogEvent("session_start");
        }
        if (done) done(fails ? DependencyStatus::Unavailable : DependencyStatus::Available);
    });
}

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    EventRecorder::Parameters values;
    for (auto& p : parameters) values.emplace_back(p.name, p.value);
    EventRecorder::Append(kEventsFile, name, values);
}

void Analytics::LogEvent(const std::string& name) {
    EventRecorder::Append(kEventsFile, name, {});
}

void Analytics::SetConsent(const std::map<ConsentType, ConsentStatus>& settings) {
    for (auto& [type, status] : settings) {
        // A later call overwrites only the types it names; the others keep their status.
        S().consent[type] = status;
        engine::Log::Info(std::string("[Analytics.SetConsent] ") + Name(type) + ": " + Name(status));
    }
    S().consentCalls.push_back(settings);
}

std::optional<ConsentStatus> Analytics::consent(ConsentType type) {
    auto it = S().consent.find(type);
    // A type never set gives no value, which differs from denied.
    return it == S().consent.end() ? std::nullopt : std::optional(it->second);
}

// Refers to the live list, so later SetConsent calls show up in it.
const std::vector<std::map<ConsentType, ConsentStatus>>& Analytics::consentCalls() {
    return S().consentCalls;
}

void Analytics::Reset() {
    // Clears the counters and consent, not the events already appended; the next successful check
    // logs session_start again.
    S() = State{};
}

}  // namespace sdk
