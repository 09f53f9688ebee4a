// Stand-in of the install-attribution SDK: a start that reports the SDK initialised after the
// profile's delay (or never, for the profile's failing starts), global properties, events and
// ad-revenue records (each one line of attribution.jsonl in the data folder), and the privacy switches.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "sdk/ParameterValue.hpp"

namespace sdk {

// One paid impression; the optional texts are recorded only when not empty.
struct AdRevenueRecord {
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string networkName, unitId, unitName, impressionId, placementName, type, precision;
};

class Attribution {
  public:
    static constexpr const char* kEventsFile = "attribution.jsonl";

    static void Start();
    static bool IsInitialized();
    // Keeps the first value unless `overrideExisting`.
    static void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting);
    static std::optional<std::string> globalProperty(const std::string& key);
    static void Event(const std::string& name);
    static void Event(const std::string& name, const std::map<std::string, ParameterValue>& attributes);
    static void AdRevenue(const AdRevenueRecord& record);
    static void LimitDataSharing(bool limit);
    static bool dataSharingLimited();
    static void TrackingOptIn();
    static bool trackingOptedIn();

    // Forgets starts, properties and switches (the platform calls this when it starts).
    static void Reset();
};

}  // namespace sdk
