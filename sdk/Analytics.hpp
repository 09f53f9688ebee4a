// Stand-in of the analytics SDK: an asynchronous dependency check that the profile can make fail,
// event logging with text, double and integer parameters (each event one line of events.jsonl in the
// data folder), and the consent settings the app grants or denies.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ParameterValue.hpp"

namespace sdk {

enum class DependencyStatus { Available, Unavailable };
enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
const char* Name(DependencyStatus status);
const char* Name(ConsentType type);
const char* Name(ConsentStatus status);

struct AnalyticsParameter {
    std::string name;
    ParameterValue value;
};

class Analytics {
  public:
    static constexpr const char* kEventsFile = "events.jsonl";

    // Answers on the main thread after the profile's delay. The first answer of a run that finds the
    // SDK usable also logs the SDK's own "session_start", as the real one collects sessions by itself.
    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static void LogEvent(const std::string& name);
    // Each entry replaces the earlier setting of its type.
    static void SetConsent(const std::map<ConsentType, ConsentStatus>& settings);
    // The last setting of `type`; none before the app set one.
    static std::optional<ConsentStatus> consent(ConsentType type);
    // Every consent call so far, in order (each call's entries), so tests can see how they were made.
    static const std::vector<std::map<ConsentType, ConsentStatus>>& consentCalls();

    // Forgets checks, sessions and consent (the platform calls this when it starts).
    static void Reset();
};

}  // namespace sdk
