// How the stand-in of the mobile-ads SDK and its consent platform behave on this device: start-up and
// load delays, fill rate, failing loads and shows, how long a full-screen ad stays, the reward and the
// paid value, and the consent platform's region, delays, errors and the consent dialog's answer.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Json.hpp"

namespace sdk {

struct MobileAdsProfile {
    // Failure counts: the first N attempts fail, -1 makes every attempt fail.
    struct Consent {
        enum class Answer { None, Accept, Decline };
        // Whether the data-protection rules apply to this user (from the region).
        bool underDataProtection = false;
        float updateSeconds = 0.5f;
        int updateFailures = 0;
        int updateErrorCode = 1;
        float formLoadSeconds = 0.5f;
        int formLoadFailures = 0;
        // How the consent dialog is answered when nobody taps it; None waits for a person.
        Answer answer = Answer::None;
        float answerSeconds = 2.0f;
    };

    float initSeconds = 1.0f;
    float loadSeconds = 2.0f;
    float fillRate = 1.0f;  // share of the loads that are filled, 0 to 1
    int loadFailures = 0;
    int showFailures = 0;
    float closeButtonSeconds = 3.0f;  // a person can close a full-screen ad from then on
    float adSeconds = 6.0f;           // a full-screen ad closes itself then
    float rewardSeconds = 5.0f;       // a rewarded ad watched this long grants its reward
    std::string rewardType = "reward";
    double rewardAmount = 1;
    std::int64_t paidMicros = 1000;
    std::string paidCurrency = "USD";
    std::uint32_t seed = 1;
    Consent consent;

    // Reads the profile's "mobileAds" section over the defaults; `country` decides the consent region
    // unless the section names a "geography" ("EEA" or "NotEEA"). Answers the first problem found
    // (naming the field), or an empty text.
    static std::string Read(const engine::Json& section, const std::string& country, MobileAdsProfile& out);
};

// Whether a country code (ISO 3166, "DE") lies where the data-protection rules of the consent
// platform apply: the European Economic Area, the United Kingdom and Switzerland.
bool UnderDataProtection(const std::string& countryCode);

}  // namespace sdk
