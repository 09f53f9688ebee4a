// The device a run pretends to be: what the outside SDKs answer, how fast, and when they fail, plus the
// device's own values (model, memory, language, country, network). Read from JSON; the default is
// compiled in from assets/profiles/default.json and --profile FILE replaces it.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Json.hpp"
#include "sdk/LevelPlayProfile.hpp"
#include "sdk/MobileAdsProfile.hpp"
#include "sdk/RemoteConfig.hpp"

namespace sdk {

struct ProfileLoad;

struct DeviceProfile {
    struct Device {
        std::string model = "Tumblewick Phone";
        int memoryMegabytes = 4096;
        // Absent: the language the engine found on the machine stays.
        std::optional<engine::SystemLanguage> language;
        std::string country = "US";
        engine::NetworkReachability reachability = engine::NetworkReachability::ViaLocalAreaNetwork;
        int refreshRate = 60;
    };
    // Failure counts: the first N attempts fail, -1 makes every attempt fail.
    struct Analytics {
        float dependencySeconds = 0.5f;
        int dependencyFailures = 0;
        float fetchSeconds = 1.0f;
        int fetchFailures = 0;
        // How a failing fetch ends: a failure with this reason, or still pending.
        LastFetchStatus fetchFailureStatus = LastFetchStatus::Failure;
        FetchFailureReason fetchFailureReason = FetchFailureReason::Error;
    };
    struct Attribution {
        float startSeconds = 2.0f;
        int startFailures = 0;  // starts that never report the SDK initialised
    };
    struct Android {
        std::vector<float> anrSeconds;  // incidents the not-responding plugin reports, after its start
    };

    std::string name = "default";
    Device device;
    Analytics analytics;
    Attribution attribution;
    Android android;
    MobileAdsProfile mobileAds;
    LevelPlayProfile levelPlay;
    std::map<std::string, std::string> remoteConfig;
    // The whole document, for stand-ins that read sections of their own.
    engine::Json document = engine::Json::object();

    // A profile is a few KiB; a larger file (or a device, a pipe, a folder) is refused unread.
    static constexpr std::uintmax_t kFileLimit = 4u << 20;
    static ProfileLoad Load(const std::string& path);
    // `origin` names the text in error messages (a path, or "the default profile").
    static ProfileLoad Parse(std::string_view text, const std::string& origin);
    // The compiled-in default.
    static DeviceProfile Default();
};

// Whether attempt `attempt` (counted from 1) fails, for a profile's count of failures (-1: all of them).
inline bool AttemptFails(int attempt, int failures) {
    return failures < 0 || attempt <= failures;
}

// A profile, or the one-line reason why there is none.
struct ProfileLoad {
    std::optional<DeviceProfile> profile;
    std::string error;
};

}  // namespace sdk
