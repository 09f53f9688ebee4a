// Where the device is, as far as the ads service cares: the default locale's country code and whether
// it is Russia, whose ad networks differ from the rest of the world's.
#pragma once
#include <string>

namespace Quenzibo {

class LocationInfo {
  public:
    enum class Region { NONE = -1, RUSSIA = 0, NON_RUSSIA = 1 };

    LocationInfo(std::string countryCode, Region region)
        : countryCode(std::move(countryCode)), region(region) {}

    std::string countryCode;
    Region region;

    // Asks the platform for the default locale's country ("UNKNOWN" when none comes back).
    static LocationInfo Get();
    static const char* RegionName(Region region);
};

}  // namespace Quenzibo
