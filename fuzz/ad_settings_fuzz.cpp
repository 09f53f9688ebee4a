// "AdSettings" as the ads service reads it: the configuration, its phase ends and the phase a stored
// play time falls in, for normal and low-memory devices.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "ads/core/AdsConfiguration.hpp"
#include "engine/core/Log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    auto config =
        Quenzibo::AdsConfiguration::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!config) return 0;
    config->RemoveNegatives();
    (void)config->IsLowMemoryDevice();
    for (bool low : {false, true}) {
        int last = 0;
        for (auto phase :
             {Quenzibo::AdPhase::NO_ADS, Quenzibo::AdPhase::HIGH_CPM, Quenzibo::AdPhase::MEDIUM_CPM}) {
            int end = config->GetPhaseTime(phase, low);
            if (end < last) __builtin_trap();  // phases never end before the one before them
            last = end;
        }
    }
    if (std::isnan(config->TimeBetweenFullScreenAds)) __builtin_trap();
    return 0;
}
