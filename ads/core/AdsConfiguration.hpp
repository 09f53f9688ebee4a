// The ad-pacing numbers: how long each play-time phase lasts (with shorter or longer times for
// low-memory devices), the memory limit that makes a device low-memory, and the gap between full-screen
// ads. The remote-configuration value "AdSettings" is its JSON form, with the field names as members.
#pragma once
#include <optional>
#include <string_view>

#include "ads/core/AdPhase.hpp"

namespace Quenzibo {

struct AdsConfiguration {
    int TimeNoAds = 0;
    int TimeHighCPM = 0;
    int TimeMediumCPM = 0;
    int RAM_Limit_GB = 2;
    int LowEndTimeNoAds = 0;
    int LowEndTimeHighCPM = 0;
    int LowEndTimeMediumCPM = 0;
    float TimeBetweenFullScreenAds = 30;
    int ActionWithANR = 0;   // carried in the JSON, read by nothing
    int NativeAdOrder = -1;  // carried in the JSON, read by nothing

    // The device's memory in GB is below the limit.
    bool IsLowMemoryDevice() const;
    int GetTimeNoAds(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds; }
    int GetTimeHighCPM(bool isLowMemoryDevice) const {
        return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM;
    }
    int GetTimeMediumCPM(bool isLowMemoryDevice) const {
        return isLowMemoryDevice ? LowEndTimeMediumCPM : TimeMediumCPM;
    }
    // Where a phase ends, in accumulated seconds (0 for the last phase).
    int GetPhaseTime(AdPhase phase, bool isLowMemoryDevice) const;
    // Negative phase times and memory limit become 0; the gap is kept as it is.
    void RemoveNegatives();
    // Ads from the first second: every phase time 0 and a gap of 1 s.
    void SetAvoidNoAdsPhase();

    // The configuration a JSON object describes over the defaults; none when the text is not a JSON
    // object. A field of the wrong kind keeps its default.
    static std::optional<AdsConfiguration> FromJson(std::string_view text);
};

}  // namespace Quenzibo
