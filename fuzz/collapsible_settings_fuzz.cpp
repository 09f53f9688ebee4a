// "CollapsibleSettings" as the collapsible-banner policy reads it.
#include <cstdint>
#include <string_view>

#include "ads/collapsible/CollapsibleBannerConfiguration.hpp"
#include "engine/core/Log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    auto config = Quenzibo::CollapsibleBannerConfiguration::FromJson(
        std::string_view(reinterpret_cast<const char*>(data), size));
    // Text that gives no configuration ends the run and is not a failure.
    if (!config) return 0;
    // Must come before the check: parsed numbers may be negative, and the trap demands that none
    // of these three still is.
    config->RemoveNegatives();
    if (config->StartingGame < 0 || config->Frequency < 0 || config->MaxSecondsInGame < 0) __builtin_trap();
    return 0;
}
