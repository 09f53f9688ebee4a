/*
 * Reads the pacing numbers from JSON and turns phase lengths into the moments where phases end.
 * The `low` argument picks one of two sets of times, so a caller should pass the same value
 * throughout one calculation. FromJson leaves negative numbers in place; RemoveNegatives and
 * SetAvoidNoAdsPhase are separate steps that change the object.
 */
#include "ads/core/AdsConfiguration.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Application.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

namespace Quenzibo {

// With a limit of 2, 1536 MB gives 1.5 and counts as low-memory, while 2048 MB gives exactly 2 and
// does not.
bool AdsConfiguration::IsLowMemoryDevice() const {
    return static_cast<float>(engine::SystemInfo::systemMemorySize()) * (1.0f / 1024.0f) <
           static_cast<float>(RAM_Limit_GB);
}

int AdsConfiguration::GetPhaseTime(AdPhase phase, bool low) const {
    switch (phase) {
        case AdPhase::NO_ADS:
            return GetTimeNoAds(low);
        case AdPhase::HIGH_CPM:
            // 300 s without ads and 60 s of high price end at 360. The sum stops at the largest
            // int; a wrapped, negative end would count as already passed.
            return engine::SaturatingAdd(GetTimeNoAds(low), GetTimeHighCPM(low));
        case AdPhase::MEDIUM_CPM:
            return engine::SaturatingAdd(GetPhaseTime(AdPhase::HIGH_CPM, low), GetTimeMediumCPM(low));
        case AdPhase::NORMAL_CPM:
            break;
    }
    return 0;
}

void AdsConfiguration::RemoveNegatives() {
    for (int* value : {&TimeNoAds, &TimeHighCPM, &TimeMediumCPM, &LowEndTimeNoAds, &LowEndTimeHighCPM,
                       &LowEndTimeMediumCPM, &RAM_Limit_GB})
        *value = std::max(0, *value);
}

void AdsConfiguration::SetAvoidNoAdsPhase() {
    TimeNoAds = TimeHighCPM = TimeMediumCPM = 0;
    LowEndTimeNoAds = LowEndTimeHighCPM = LowEndTimeMediumCPM = 0;
    TimeBetweenFullScreenAds = 1;
}

std::optional<AdsConfiguration> AdsConfiguration::FromJson(std::string_view text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    AdsConfiguration c;
    // The limits come from the field's own type, so int and float members share one reader and
    // 3000000000 is held to INT_MAX.
    auto read = [&](const char* key, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        engine::ReadJsonNumber<Field>(*json, key, field, std::numeric_limits<Field>::lowest(),
                                      std::numeric_limits<Field>::max(), "AdsConfiguration.FromJson");
    };
    read("TimeNoAds", c.TimeNoAds);
    read("TimeHighCPM", c.TimeHighCPM);
    read("TimeMediumCPM", c.TimeMediumCPM);
    read("RAM_Limit_GB", c.RAM_Limit_GB);
    read("LowEndTimeNoAds", c.LowEndTimeNoAds);
    read("LowEndTimeHighCPM", c.LowEndTimeHighCPM);
    read("LowEndTimeMediumCPM", c.LowEndTimeMediumCPM);
    read("TimeBetweenFullScreenAds", c.TimeBetweenFullScreenAds);
    if (c.TimeBetweenFullScreenAds < 0)  // kept, but it lets full-screen ads come back to back
        engine::Log::Warning(
            "[AdsConfiguration.FromJson] \"TimeBetweenFullScreenAds\" is negative; no gap is kept "
            "between full-screen ads");
    read("ActionWithANR", c.ActionWithANR);
    read("NativeAdOrder", c.NativeAdOrder);
    return c;
}

}  // namespace Quenzibo
