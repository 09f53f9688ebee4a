/*
 * Keeps the state of the attribution SDK in memory and writes its events and revenue records to
 * one file through EventRecorder. Start counts the attempt and, unless the profile makes it fail,
 * queues a task that later marks the SDK initialised. Events, properties and the privacy switches
 * do not wait for that mark. Reset returns everything to the defaults of State.
 */
#include "sdk/Attribution.hpp"

#include "engine/core/Log.hpp"
#include "sdk/EventRecorder.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/Platform.hpp"

namespace sdk {
namespace {
struct State {
    int starts = 0;
    bool initialized = false;
    bool limited = false;
    bool optedIn = false;
    std::map<std::string, std::string> properties;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void Attribution::Start() {
    const auto& profile = Platform::profile().attribution;
    // The counter is raised first, so attempts are numbered from 1. With two failures configured,
    // starts 1 and 2 end here and start 3 goes on; with -1 all of them end here.
    if (AttemptFails(++S().starts, profile.startFailures)) {
        engine::Log::Info("[Attribution.Start] start " + std::to_string(S().starts) +
                          " will not finish (device profile)");
        return;
    }
    MainThreadQueue::Post(profile.startSeconds, [] { S().initialized = true; });
}

bool Attribution::IsInitialized() {
    return S().initialized;
}

void Attribution::SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) {
    // Presence decides, not content: a key stored with an empty value also blocks a later value.
    if (!overrideExisting && S().properties.contains(key)) return;
    S().properties[key] = value;
}

std::optional<std::string> Attribution::globalProperty(const std::string& key) {
    auto it = S().properties.find(key);
    return it == S().properties.end() ? std::nullopt : std::optional(it->second);
}

void Attribution::Event(const std::string& name) {
    EventRecorder::Append(kEventsFile, name, {});
}

void Attribution::Event(const std::string& name, const std::map<std::string, ParameterValue>& attributes) {
    // Attributes are handed over in key order, because that is how the map iterates.
    EventRecorder::Append(kEventsFile, name, {attributes.begin(), attributes.end()});
}

void Attribution::AdRevenue(const AdRevenueRecord& record) {
    // An ordered object writes its fields in the order they are added here.
    nlohmann::ordered_json revenue;
    revenue["platform"] = record.platform;
    revenue["currency"] = record.currency;
    revenue["revenue"] = record.revenue;
    // Points at the record's own strings to avoid copies; they stay valid because the record
    // outlives this call.
    const std::pair<const char*, const std::string*> optional[] = {
        {"network_name", &record.networkName},     {"unit_id", &record.unitId},
        {"unit_name", &record.unitName},           {"impression_id", &record.impressionId},
        {"placement_name", &record.placementName}, {"type", &record.type},
        {"precision", &record.precision}};
    for (auto& [key, value] : optional)
        if (!value->empty()) revenue[key] = *value;
    // Revenue sits under its own key and the line gets no name here, which tells it apart from an
    // event.
    nlohmann::ordered_json line;
    line["revenue"] = std::move(revenue);
    EventRecorder::AppendRecord(kEventsFile, std::move(line));
}

void Attribution::LimitDataSharing(bool limit) {
    S().limited = limit;
    engine::Log::Info(std::string("[Attribution.LimitDataSharing] ") + (limit ? "on" : "off"));
}

bool Attribution::dataSharingLimited() {
    return S().limited;
}

void Attribution::TrackingOptIn() {
    S().optedIn = true;
    engine::Log::Info("[Attribution.TrackingOptIn]");
}

bool Attribution::trackingOptedIn() {
    return S().optedIn;
}

void Attribution::Reset() {
    S() = State{};
}

}  // namespace sdk
