// The ad formats: each indexes the ads service's format array and its adapter arrays, and NONE is the
// context of ads log lines that concern no format.
#pragma once

namespace Quenzibo {

enum class AdFormat {
    NONE = -1,
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    REWARDED_INTERSTITIAL = 3,
    APP_OPEN = 4,
    Count = 5
};

inline constexpr int kAdFormatCount = static_cast<int>(AdFormat::Count);

// The enumeration name ("INTERSTITIAL"), as log lines and paid-impression records show it.
inline const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::BANNER:
            return "BANNER";
        case AdFormat::INTERSTITIAL:
            return "INTERSTITIAL";
        case AdFormat::REWARDED:
            return "REWARDED";
        case AdFormat::REWARDED_INTERSTITIAL:
            return "REWARDED_INTERSTITIAL";
        case AdFormat::APP_OPEN:
            return "APP_OPEN";
        case AdFormat::NONE:
            return "NONE";
        case AdFormat::Count:
            break;
    }
    return "Count";
}

}  // namespace Quenzibo
