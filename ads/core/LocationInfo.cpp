/*
 * Turns the platform's locale country into a code and a region by one exact comparison, logging
 * both on the way.
 */
#include "ads/core/LocationInfo.hpp"

#include "engine/core/Log.hpp"
#include "sdk/AndroidBridge.hpp"

namespace Quenzibo {

LocationInfo LocationInfo::Get() {
    std::string code = sdk::AndroidBridge::DefaultLocaleCountry();
    if (code.empty()) code = "UNKNOWN";
    engine::Log::Info("Locale country code: " + code);
    // Anything but an exact "RU" counts as NON_RUSSIA, "UNKNOWN" included; Get() never yields
    // NONE.
    Region region = code == "RU" ? Region::RUSSIA : Region::NON_RUSSIA;
    engine::Log::Info("Country: " + code + ", Region: " + RegionName(region));
    return LocationInfo(code, region);
}

const char* LocationInfo::RegionName(Region region) {
    switch (region) {
        case Region::NONE:
            return "NONE";
        case Region::RUSSIA:
            return "RUSSIA";
        case Region::NON_RUSSIA:
            return "NON_RUSSIA";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

}  // namespace Quenzibo
