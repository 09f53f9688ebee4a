// How the stand-in of the ad-mediation SDK behaves on this device: whether and when it reports its
// start, load delays, fill rate, failing loads and shows, how long a full-screen ad stays, the rewarded
// placement's reward, and the impression data (with or without revenue).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.hpp"

namespace sdk {

struct LevelPlayProfile {
    bool initializes = true;  // false: the SDK never reports its start complete
    float initSeconds = 1.0f;
    float loadSeconds = 2.0f;
    float fillRate = 1.0f;  // share of the loads that are filled, 0 to 1
    int loadFailures = 0;   // the first N loads fail; -1 all of them
    int showFailures = 0;   // the first N shows fail after the ad opened; -1 all of them
    float closeButtonSeconds = 3.0f;
    float adSeconds = 6.0f;
    float rewardSeconds = 5.0f;
    std::string rewardName = "reward";
    int rewardAmount = 1;
    std::optional<double> revenue = 0.001;  // per impression, in USD; absent: impressions carry none
    std::string adNetwork = "StandInNetwork";
    std::uint32_t seed = 1;

    // Reads the profile's "levelPlay" section over the defaults; answers the first problem found
    // (naming the field), or an empty text.
    static std::string Read(const engine::Json& section, LevelPlayProfile& out);
};

}  // namespace sdk
