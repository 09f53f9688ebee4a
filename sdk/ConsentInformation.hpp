// Stand-in of the consent platform's consent information: an update (after the profile's delay, with
// the profile's errors) that learns whether the data-protection rules apply to this user and whether
// a choice is stored from an earlier run, then the privacy-options requirement, the consent status and
// whether ads may be requested. The choice is kept in the data folder, as the platform keeps it.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace sdk {

struct FormError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentInformation {
  public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
    static constexpr const char* kStoreFile = "consent.json";

    // `done` comes from the platform's side after the profile's delay: no error, or the error.
    static void Update(const ConsentRequestParameters& parameters,
                       std::function<void(std::optional<FormError>)> done);
    static Status GetConsentStatus();
    static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
    static bool CanRequestAds();
    // The stored choice per purpose of the transparency framework (purposes 1 to 11, '1' = consented);
    // empty while no choice was made or the rules do not apply.
    static std::string PurposeConsents();

    static const char* Name(Status status);
    static const char* Name(PrivacyOptionsRequirementStatus status);

    // The consent dialog's answer: stores the choice and makes the status Obtained.
    static void Choose(bool accepted);
    // Forgets the run's updates; the stored choice stays (MobileAds::Start calls this).
    static void Reset();
};

}  // namespace sdk
