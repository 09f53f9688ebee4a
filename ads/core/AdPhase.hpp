// The play-time phases of the ads service: no ads at first, then high-price, medium-price and normal
// ad units, moving only forward as the app's accumulated run time grows.
#pragma once

namespace Quenzibo {

enum class AdPhase { NO_ADS = -1, HIGH_CPM = 0, MEDIUM_CPM = 1, NORMAL_CPM = 2 };

inline const char* AdPhaseName(AdPhase phase) {
    switch (phase) {
        case AdPhase::NO_ADS:
            return "NO_ADS";
        case AdPhase::HIGH_CPM:
            return "HIGH_CPM";
        case AdPhase::MEDIUM_CPM:
            return "MEDIUM_CPM";
        case AdPhase::NORMAL_CPM:
            return "NORMAL_CPM";
    }
    return "";
}

}  // namespace Quenzibo
