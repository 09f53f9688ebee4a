/*
 * Plays the fetch-and-activate round trip against the device profile. A call only counts itself
 * and queues an answer; the answer, run later from the main-thread queue, writes status, reason
 * and values into one shared State and then calls back. The getters read that State, so they
 * change when an answer runs and not when a fetch is asked for.
 */
#include "sdk/RemoteConfig.hpp"

#include <map>

#include "sdk/MainThreadQueue.hpp"
#include "sdk/Platform.hpp"

namespace sdk {
namespace {
struct State {
    int fetches = 0;
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason reason = FetchFailureReason::None;
    // Replaced whole by a successful fetch and left alone by a failed one, so earlier values stay
    // readable after a failure.
    std::map<std::string, std::string> active;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

const char* Name(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

const char* Name(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::None:
            return "None";
        case FetchFailureReason::Error:
            return "Error";
        case FetchFailureReason::Throttled:
            return "Throttled";
    }
    return "Unknown";
}

void RemoteConfig::FetchAndActivate(std::function<void(bool activated)> done) {
    const auto& profile = Platform::profile().analytics;
    // Decided when the fetch is asked for, so overlapping fetches are numbered in call order. With
    // fetchFailures at 1, the first fetch fails and the second succeeds.
    const bool fails = AttemptFails(++S().fetches, profile.fetchFailures);
    MainThreadQueue::Post(profile.fetchSeconds, [done = std::move(done), fails] {
        const auto& analytics = Platform::profile().analytics;
        bool activated = false;
        if (fails) {
            S().status = analytics.fetchFailureStatus;
            S().reason = analytics.fetchFailureReason;
        } else {
            S().status = LastFetchStatus::Success;
            S().reason = FetchFailureReason::None;
            // Compared before the assignment below, which would make both sides equal.
            activated = S().active != Platform::profile().remoteConfig;
            S().active = Platform::profile().remoteConfig;
        }
        // Runs last, so the callback already reads the new status and values.
        if (done) done(activated);
    });
}

LastFetchStatus RemoteConfig::lastFetchStatus() {
    return S().status;
}

FetchFailureReason RemoteConfig::lastFetchFailureReason() {
    return S().reason;
}

std::string RemoteConfig::GetValue(const std::string& key) {
    auto it = S().active.find(key);
    return it == S().active.end() ? std::string() : it->second;
}

void RemoteConfig::Reset() {
    S() = State{};
}

}  // namespace sdk
