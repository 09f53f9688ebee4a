/*
 * Keeps the simulated SDK's settings, counters and random generator in one function-local state
 * and decides from them how each load, show, consent update and form load ends. Start replaces
 * that state, and the Next... methods then advance it, so the outcome depends on the order of
 * calls since the last Start. Completions go through MainThreadQueue, and events are appended as
 * records through EventRecorder.
 */
#include "sdk/MobileAds.hpp"

#include <random>

#include "engine/core/Application.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/ConsentInformation.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/EventRecorder.hpp"
#include "sdk/MainThreadQueue.hpp"

namespace sdk {
namespace {
struct State {
    MobileAdsProfile profile;
    RequestConfiguration configuration;
    bool pauseOnBackground = false;
    bool initialized = false;
    // Each kind of attempt has its own counter, so failing loads do not use up the failures set
    // for shows or consent.
    int loads = 0;
    int shows = 0;
    int consentUpdates = 0;
    int formLoads = 0;
    int responses = 0;
    std::mt19937 random{1};
};
State& S() {
    static State state;
    return state;
}
const char* Name(RequestConfiguration::Tag tag) {
    switch (tag) {
        case RequestConfiguration::Tag::True:
            return "true";
        case RequestConfiguration::Tag::False:
            return "false";
        default:
            return "unspecified";
    }
}
}  // namespace

void MobileAds::Start(const MobileAdsProfile& profile) {
    // Assigning a fresh State clears every counter and flag at once, so a field added to State is
    // reset without further code. The profile and the seed must follow, or this line would wipe
    // them.
    S() = State{};
    S().profile = profile;
    S().random.seed(profile.seed);
    ConsentInformation::Reset();
    ConsentForm::Reset();
}

const MobileAdsProfile& MobileAds::profile() {
    return S().profile;
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    S().pauseOnBackground = pause;
}

bool MobileAds::iOSAppPauseOnBackground() {
    return S().pauseOnBackground;
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    S().configuration = configuration;
    // Indexed by the numeric value of MaxAdContentRating, so the texts must stay in the order of
    // the enumerators; G is 1 and gives "G".
    static constexpr const char* kRatings[] = {"unspecified", "G", "PG", "T", "MA"};
    Record("configuration",
           {{"childDirected", Name(configuration.tagForChildDirectedTreatment)},
            {"maxAdContentRating", kRatings[static_cast<int>(configuration.maxAdContentRating)]},
            {"underAgeOfConsent", Name(configuration.tagForUnderAgeOfConsent)}});
}

const RequestConfiguration& MobileAds::requestConfiguration() {
    return S().configuration;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
    MainThreadQueue::Post(S().profile.initSeconds, [done = std::move(done)] {
        // The flag is set and the record written before the callback, so code inside `done`
        // already sees isInitialized() as true. An empty `done` is allowed.
        S().initialized = true;
        Record("initialized", {});
        if (done) done(InitializationStatus{{{"StandInNetwork", true}}});
    });
}

bool MobileAds::isInitialized() {
    return S().initialized;
}

void MobileAds::ExecuteInUpdate(std::function<void()> action) {
    MainThreadQueue::Post(0, std::move(action));
}

std::optional<AdError> MobileAds::NextLoadError(const std::string& unitId) {
    // An empty unit id or a missing network returns before the counter and the generator are
    // touched, so such requests do not use up a scripted failure.
    if (unitId.empty()) return AdError{kErrorInvalidRequest, "Invalid request: the ad unit id is empty."};
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return AdError{kErrorNetwork, "Network error."};
    auto& s = S();
    // The counter is raised first, so the first attempt is number 1. A scripted failure
    // short-circuits the random draw and leaves the generator where it was. With a fillRate of
    // 0.5, a draw of 0.49 fills and one of 0.5 does not.
    bool fails = AttemptFails(++s.loads, s.profile.loadFailures) ||
                 std::uniform_real_distribution<float>(0, 1)(s.random) >= s.profile.fillRate;
    if (fails) return AdError{kErrorNoFill, "No fill."};
    return std::nullopt;
}

bool MobileAds::NextShowFails() {
    return AttemptFails(++S().shows, S().profile.showFailures);
}

bool MobileAds::NextConsentUpdateFails() {
    return AttemptFails(++S().consentUpdates, S().profile.consent.updateFailures);
}

bool MobileAds::NextFormLoadFails() {
    return AttemptFails(++S().formLoads, S().profile.consent.formLoadFailures);
}

std::string MobileAds::NextResponseId() {
    return "standin-response-" + std::to_string(++S().responses);
}

void MobileAds::Record(const std::string& event, nlohmann::ordered_json fields) {
    // ordered_json keeps insertion order, so "event" comes first in the record. Empty fields give
    // a record with the event alone.
    nlohmann::ordered_json record;
    record["event"] = event;
    for (auto& [key, value] : fields.items()) record[key] = value;
    EventRecorder::AppendRecord(kEventsFile, std::move(record));
}

}  // namespace sdk
