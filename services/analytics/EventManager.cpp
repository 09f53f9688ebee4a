/*
 * Copies each event to as many as two sinks, each decided on its own. The analytics copy goes
 * through FirebaseManager, which may queue it, while the attribution copy goes straight to the
 * SDK. A missing FirebaseManager therefore loses only the analytics copy. The form with one text
 * pair wraps it in a vector and joins the main path.
 */
#include "services/analytics/EventManager.hpp"

#include <map>

#include "engine/core/Log.hpp"
#include "sdk/Attribution.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo {
namespace {
// The analytics service, or null (logged) when no FirebaseManager lives: the event then reaches the
// attribution service only.
FirebaseManager* Analytics(const std::string& eventName) {
    auto* manager = FirebaseManager::Instance();
    if (!manager)
        engine::Log::Error("[EventManager.Send] No FirebaseManager: '" + eventName +
                           "' not sent to analytics");
    return manager;
}
}  // namespace

void EventManager::Send(const std::string& eventName, const std::vector<Parameter>& parameters) {
    if (sendFirebase) {
        if (auto* analytics = Analytics(eventName)) {
            std::vector<sdk::AnalyticsParameter> converted;
            converted.reserve(parameters.size());
            for (auto& p : parameters) converted.push_back(static_cast<sdk::AnalyticsParameter>(p));
            analytics->LogEvent(eventName, converted);
        }
    }
    if (sendSingular) {
        std::map<std::string, sdk::ParameterValue> attributes;
        // A repeated name keeps only its last value here, because the map holds one entry per
        // name; the analytics vector above keeps both entries.
        for (auto& p : parameters) attributes[p.eventName] = p.eventValue;
        sdk::Attribution::Event(eventName, attributes);
    }
}

void EventManager::Send(const std::string& eventName) {
    if (sendFirebase)
        if (auto* analytics = Analytics(eventName)) analytics->LogEvent(eventName);
    if (sendSingular) sdk::Attribution::Event(eventName);
}

void EventManager::Send(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue) {
    Send(eventName, std::vector<Parameter>{{parameterName, parameterValue}});
}

}  // namespace Quenzibo
