/*
 * Works out whether consent is needed, whether it was given and whether ads may be requested. Two
 * kinds of state are kept apart: the status in memory, which lasts for a run, and a JSON file in
 * the data folder, which holds the choice across runs. Update combines the profile's rules with
 * that file to set the status, and Choose writes the answer and moves the status to Obtained. The
 * status getters read memory, while PurposeConsents reads the file anew on each call.
 */
#include "sdk/ConsentInformation.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/MobileAds.hpp"

namespace sdk {
namespace {
using Status = ConsentInformation::Status;
using PrivacyOptionsRequirementStatus = ConsentInformation::PrivacyOptionsRequirementStatus;
// Reset puts this back to Unknown without touching the file, so the next run has to call Update
// before ads are allowed.
struct State {
    Status status = Status::Unknown;
    PrivacyOptionsRequirementStatus privacy = PrivacyOptionsRequirementStatus::Unknown;
};
State& S() {
    static State state;
    return state;
}
std::string StorePath() {
    return engine::Files::Join(engine::Files::persistentDataPath(), ConsentInformation::kStoreFile);
}
// A file that is absent, malformed or not a JSON object reads as an empty object, which the
// callers treat as no choice made.
engine::Json Stored() {
    auto text = engine::Files::ReadText(StorePath());
    auto json = text ? engine::ParseJson(*text) : std::nullopt;
    return json && json->is_object() ? *json : engine::Json::object();
}
// A failed write is logged and not reported to the caller, so the status in memory is set
// regardless.
void Store(const engine::Json& json) {
    if (!engine::Files::WriteText(StorePath(), json.dump()))
        engine::Log::Error("[ConsentInformation.Store] Cannot write " + StorePath());
}
}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<FormError>)> done) {
    MobileAds::Record("consentUpdate", {{"underAgeOfConsent", parameters.tagForUnderAgeOfConsent}});
    // Drawn when the update is requested; reachability, in contrast, is looked at when the delay
    // has passed. Either failure returns before the file or the status is changed.
    bool fails = MobileAds::NextConsentUpdateFails();
    MainThreadQueue::Post(MobileAds::profile().consent.updateSeconds, [fails, done = std::move(done)] {
        const auto& profile = MobileAds::profile().consent;
        if (fails) return done(FormError{profile.updateErrorCode, "Consent information update failed."});
        if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
            return done(FormError{2, "Network error."});
        bool applies = profile.underDataProtection;
        // The file is read, changed and written back whole, so that an earlier purposeConsents
        // entry survives the new gdprApplies value.
        auto stored = Stored();
        stored["gdprApplies"] = applies ? 1 : 0;
        Store(stored);
        S().privacy = applies ? PrivacyOptionsRequirementStatus::Required
                              : PrivacyOptionsRequirementStatus::NotRequired;
        // The order matters: where the rules do not apply the result is NotRequired even if a
        // choice is stored. Where they apply, the mere presence of the entry gives Obtained, so a
        // stored refusal counts as well.
        S().status = !applies                             ? Status::NotRequired
                     : stored.contains("purposeConsents") ? Status::Obtained
                                                          : Status::Required;
        done(std::nullopt);
    });
}

ConsentInformation::Status ConsentInformation::GetConsentStatus() {
    return S().status;
}

ConsentInformation::PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
    return S().privacy;
}

bool ConsentInformation::CanRequestAds() {
    return S().status == Status::NotRequired || S().status == Status::Obtained;
}

std::string ConsentInformation::PurposeConsents() {
    auto stored = Stored();
    // A stored choice is hidden, not deleted, while the rules do not apply; it shows again once an
    // update writes 1. A missing entry counts as 0.
    if (engine::JsonValue(stored, "gdprApplies", 0) != 1) return "";
    return engine::JsonValue<std::string>(stored, "purposeConsents", "");
}

const char* ConsentInformation::Name(Status status) {
    // Indexed by the enum's value, so the names must keep the enum's order: Obtained is 3 and
    // gives the fourth entry.
    static constexpr const char* kNames[] = {"UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED"};
    return kNames[static_cast<int>(status)];
}

const char* ConsentInformation::Name(PrivacyOptionsRequirementStatus status) {
    static constexpr const char* kNames[] = {"UNKNOWN", "NOT_REQUIRED", "REQUIRED"};
    return kNames[static_cast<int>(status)];
}

void ConsentInformation::Choose(bool accepted) {
    auto stored = Stored();
    // One character for each of the 11 purposes, all alike: accepting stores "11111111111".
    stored["purposeConsents"] = std::string(11, accepted ? '1' : '0');
    Store(stored);
    S().status = Status::Obtained;
    MobileAds::Record("consentChoice", {{"accepted", accepted}});
}

void ConsentInformation::Reset() {
    S() = State{};
}

}  // namespace sdk
