/*
 * Plays the part of an ad-mediation SDK: calls are recorded, change one shared state and raise
 * their events later through the main thread queue. A load waits for the profile's delay, then
 * NextLoadError decides between an ad and an error; a show uses up the ready ad and opens the
 * overlay card, whose callbacks raise the reward, click and close events. Start must come before
 * subscriptions and other calls, because it replaces the whole state, event channels included. The
 * profile and its seed decide failures and fill, so the same sequence of calls under the same
 * conditions can be repeated.
 */
#include "sdk/LevelPlay.hpp"

#include <memory>
#include <random>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "sdk/AdOverlay.hpp"
#include "sdk/DeviceProfile.hpp"
#include "sdk/EventRecorder.hpp"
#include "sdk/MainThreadQueue.hpp"
#include "sdk/MobileAds.hpp"
#include "sdk/OverlayAd.hpp"

namespace sdk {
namespace {
constexpr int kErrorNoFill = 509;
constexpr int kErrorNoInternet = 520;
constexpr int kErrorShowFailed = 1036;
constexpr int kErrorAnotherAdShowing = 1037;

struct Banner {
    bool loaded = false;
    bool shown = true;   // a loaded banner shows itself unless hidden
    int generation = 0;  // a destroyed banner's load that is still on its way finds a newer one
};

struct State {
    LevelPlayProfile profile;
    LevelPlay::Events events;
    std::map<std::string, std::string> metaData;
    bool initialized = false;
    bool paused = false;
    // Counts the loads of banner, interstitial and rewarded video together, so the profile's load
    // failures are spent on whichever kinds finish loading first. Loads tried without a network
    // are not counted.
    int loads = 0;
    int shows = 0;
    int auctions = 0;
    std::mt19937 random{1};
    Banner banner;
    bool interstitialReady = false;
    bool rewardedAvailable = false;
};
State& S() {
    static State state;
    return state;
}

// Writes the network and event name first and then the given fields in their order. A field named
// "network" or "event" would overwrite the value set here.
void Record(const std::string& event, nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
    nlohmann::ordered_json record;
    record["network"] = "levelplay";
    record["event"] = event;
    for (auto& [key, value] : fields.items()) record[key] = value;
    EventRecorder::AppendRecord(MobileAds::kEventsFile, std::move(record));
}

// Events come from the SDK a moment after their cause, always on the main thread.
template <class Fn>
void Later(float seconds, Fn raise) {
    MainThreadQueue::Post(seconds, std::move(raise));
}

LevelPlayAdInfo Info(const char* adUnit) {
    return {adUnit, "standin-instance-1", "StandInInstance"};
}

// Called when a load's delay ends, so the network state at that moment counts, not the one at the
// request. Being offline neither uses up a planned failure nor draws a random number.
std::optional<LevelPlayError> NextLoadError() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
        return LevelPlayError{kErrorNoInternet, "No internet connection"};
    auto& s = S();
    // A planned failure skips the draw. Otherwise a number from 0 up to 1 is compared with the
    // fill rate: at 0.7, a draw of 0.3 gives an ad and 0.8 gives none.
    bool fails = AttemptFails(++s.loads, s.profile.loadFailures) ||
                 std::uniform_real_distribution<float>(0, 1)(s.random) >= s.profile.fillRate;
    if (fails) return LevelPlayError{kErrorNoFill, "No ads to show"};
    return std::nullopt;
}

void Impression(const char* adUnit, const char* placement) {
    const auto& p = S().profile;
    // Auction ids count up from 1 after each Start, so the first is "standin-auction-1".
    LevelPlayImpressionData data{"standin-auction-" + std::to_string(++S().auctions),
                                 adUnit,
                                 p.adNetwork,
                                 "standin-instance-1",
                                 "StandInInstance",
                                 placement,
                                 "BID",
                                 p.revenue};
    // An impression without a known revenue is recorded as null, which keeps it apart from a
    // revenue of 0.
    Record("impression",
           {{"adUnit", adUnit}, {"revenue", data.revenue ? nlohmann::ordered_json(*data.revenue) : nullptr}});
    // The event passes a reference, so the lambda keeps its own copy of the data until it runs.
    Later(0, [data] { S().events.OnImpressionDataReady(data); });
}

// One full-screen ad on the card a person sees.
class LevelPlayAd : public OverlayAd {
  public:
    explicit LevelPlayAd(bool rewarded) : rewarded_(rewarded) {}

    const char* kindName() const override { return rewarded_ ? "rewarded_video" : "interstitial"; }
    bool rewarded() const override { return rewarded_; }
    Timing timing() const override {
        const auto& p = S().profile;
        return {p.closeButtonSeconds, p.adSeconds, p.rewardSeconds};
    }
    // The reward is recorded and raised only for a rewarded ad; an interstitial watched to its end
    // does nothing here. Name and amount are read from the profile now and carried in the lambda.
    void Watched() override {
        if (!rewarded_) return;
        const auto& p = S().profile;
        LevelPlayPlacement placement{"DefaultRewardedVideo", p.rewardName, p.rewardAmount};
        Record("reward", {{"name", placement.rewardName}, {"amount", placement.rewardAmount}});
        Later(0, [placement] { S().events.OnRewardedVideoAdRewarded(placement, Info("rewarded_video")); });
    }
    void Clicked() override {
        Record("click", {{"adUnit", kindName()}});
        if (rewarded_)
            Later(0, [] {
                // The placement of a click has an empty reward name and amount 0; only the reward
                // event carries the profile's reward.
                S().events.OnRewardedVideoAdClicked(LevelPlayPlacement{"DefaultRewardedVideo", "", 0},
                                                    Info("rewarded_video"));
            });
        else
            Later(0, [] { S().events.OnInterstitialAdClicked(Info("interstitial")); });
    }
    void Closed() override {
        Record("close", {{"adUnit", kindName()}});
        if (rewarded_)
            Later(0, [] { S().events.OnRewardedVideoAdClosed(Info("rewarded_video")); });
        else
            Later(0, [] { S().events.OnInterstitialAdClosed(Info("interstitial")); });
    }

  private:
    bool rewarded_;
};

// After the profile's delay the SDK holds a ready ad of the kind, or reports why not.
void LoadFullScreen(bool rewarded) {
    const char* unit = rewarded ? "rewarded_video" : "interstitial";
    Record("request", {{"adUnit", unit}});
    // `unit` points to a string literal, so it stays valid until the delayed call runs.
    Later(S().profile.loadSeconds, [rewarded, unit] {
        auto& events = S().events;
        if (auto error = NextLoadError()) {
            // A failed rewarded load raises an event without an error, so its text is found only
            // in the record. The ready flag is left as it was.
            Record("loadFailed", {{"adUnit", unit}, {"error", error->description}});
            if (rewarded)
                events.OnRewardedVideoAdUnavailable();
            else
                events.OnInterstitialAdLoadFailed(*error);
            return;
        }
        (rewarded ? S().rewardedAvailable : S().interstitialReady) = true;
        // The ready flag is already set when the event is raised, so a handler may show the ad
        // straight away.
        Record("loaded", {{"adUnit", unit}});
        if (rewarded)
            events.OnRewardedVideoAdAvailable(Info(unit));
        else
            events.OnInterstitialAdReady(Info(unit));
    });
}

// The show of a loaded full-screen ad; a failing show opens first and then fails, as the SDK's do.
void ShowFullScreen(bool rewarded) {
    const char* unit = rewarded ? "rewarded_video" : "interstitial";
    auto& s = S();
    // A reference to the flag of this kind, so that clearing it below changes the shared state.
    bool& ready = rewarded ? s.rewardedAvailable : s.interstitialReady;
    auto opened = [rewarded] {
        if (rewarded)
            S().events.OnRewardedVideoAdOpened(Info("rewarded_video"));
        else
            S().events.OnInterstitialAdOpened(Info("interstitial"));
    };
    auto failed = [rewarded](LevelPlayError error) {
        if (rewarded)
            S().events.OnRewardedVideoAdShowFailed(error, Info("rewarded_video"));
        else
            S().events.OnInterstitialAdShowFailed(error, Info("interstitial"));
    };
    // Checked before anything is used up: an ad refused because another one is showing stays ready
    // for a later try. If nothing is ready, that error wins even while another ad is up.
    if (!ready || AdOverlay::Shown()) {
        LevelPlayError error = ready ? LevelPlayError{kErrorAnotherAdShowing, "Another ad is showing"}
                                     : LevelPlayError{kErrorNoFill, "No ads to show"};
        Record("showFailed", {{"adUnit", unit}, {"error", error.description}});
        Later(0, [failed, error] { failed(error); });
        return;
    }
    // Cleared before the planned failure is checked, so a show that fails after opening also uses
    // up the ad and a new load is needed.
    ready = false;
    Record("show", {{"adUnit", unit}});
    if (AttemptFails(++s.shows, s.profile.showFailures)) {
        Record("showFailed", {{"adUnit", unit}, {"error", "Show failed after opening"}});
        // Both have no delay, so the order of these two posts matters: listeners should hear of
        // the opening before the failure.
        Later(0, opened);
        Later(0, [failed] { failed({kErrorShowFailed, "Show failed after opening"}); });
        return;
    }
    // The card opens within the call while the events follow later, so a handler of the opened
    // event finds the overlay already asked for.
    AdOverlay::Open(std::make_shared<LevelPlayAd>(rewarded));
    Later(0, opened);
    // Only interstitials have a separate success event; a rewarded video reports its opening
    // alone.
    if (!rewarded) Later(0, [] { S().events.OnInterstitialAdShowSucceeded(Info("interstitial")); });
    Impression(unit, rewarded ? "DefaultRewardedVideo" : "DefaultInterstitial");
}
}  // namespace

// The state is replaced first, then filled: the other way round, the profile and seed would be
// lost. Subscribe after this call, as earlier subscriptions go with the old state.
void LevelPlay::Start(const LevelPlayProfile& profile) {
    S() = State{};
    S().profile = profile;
    S().random.seed(profile.seed);
}

const LevelPlayProfile& LevelPlay::profile() {
    return S().profile;
}

LevelPlay::Events& LevelPlay::events() {
    return S().events;
}

void LevelPlay::SetMetaData(const std::string& key, const std::string& value) {
    S().metaData[key] = value;
    Record("metaData", {{"key", key}, {"value", value}});
}

const std::map<std::string, std::string>& LevelPlay::metaData() {
    return S().metaData;
}

void LevelPlay::ValidateIntegration() {
    Record("validateIntegration");
    engine::Log::Info("[LevelPlay] Integration validated: stand-in adapters present");
}

void LevelPlay::Init(const std::string& appKey) {
    // The key names the app at the mediation service; it is not written anywhere.
    Record("init", {{"appKeyGiven", !appKey.empty()}});
    // The attempt is recorded even without a key, but the completion event never follows, so a
    // caller waiting for it must allow for that.
    if (appKey.empty()) {
        engine::Log::Error("[LevelPlay.Init] No app key: the SDK does not start");
        return;
    }
    // A profile can keep the SDK from starting; this path gives neither an event nor a log line.
    if (!S().profile.initializes) return;
    Later(S().profile.initSeconds, [] {
        // Set before the event is raised, so handlers already see isInitialized return true.
        S().initialized = true;
        Record("initialized");
        S().events.OnSdkInitializationCompleted();
    });
}

bool LevelPlay::isInitialized() {
    return S().initialized;
}

void LevelPlay::OnApplicationPause(bool paused) {
    S().paused = paused;
    Record(paused ? "pause" : "resume");
}

bool LevelPlay::applicationPaused() {
    return S().paused;
}

void LevelPlay::LoadBanner(LevelPlayBannerSize size, LevelPlayBannerPosition position) {
    // Indexed by the enum's value, so the names must keep the order of LevelPlayBannerSize.
    static constexpr const char* kSizes[] = {"standard", "large", "rectangle", "smart"};
    Record("request", {{"adUnit", "banner"},
                       {"size", kSizes[static_cast<int>(size)]},
                       {"position", position == LevelPlayBannerPosition::Top ? "top" : "bottom"}});
    // Only the newest load may answer. If two loads start in a row as 1 and 2, the first finds 2
    // when its delay ends and returns without an event or a draw.
    int generation = ++S().banner.generation;
    Later(S().profile.loadSeconds, [generation] {
        auto& banner = S().banner;
        if (banner.generation != generation) return;
        if (auto error = NextLoadError()) {
            // A failed reload takes away a banner that was loaded before; until the answer comes,
            // the old one stays visible.
            banner.loaded = false;
            Record("loadFailed", {{"adUnit", "banner"}, {"error", error->description}});
            S().events.OnBannerAdLoadFailed(*error);
            return;
        }
        banner.loaded = true;
        Record("loaded", {{"adUnit", "banner"}});
        S().events.OnBannerAdLoaded(Info("banner"));
        // A banner that loads while hidden makes no impression at this point.
        if (banner.shown) Impression("banner", "DefaultBanner");
    });
}

void LevelPlay::DisplayBanner() {
    S().banner.shown = true;
    Record("displayBanner");
}

void LevelPlay::HideBanner() {
    S().banner.shown = false;
    Record("hideBanner");
}

// Raising the generation without starting a load makes one still on its way drop its answer.
// `shown` goes back to true, so an earlier HideBanner does not carry over to the next banner.
void LevelPlay::DestroyBanner() {
    auto& banner = S().banner;
    banner.loaded = false;
    banner.shown = true;
    ++banner.generation;
    Record("destroyBanner");
}

// Needs both flags, so DisplayBanner before a load only takes effect once the load succeeds.
bool LevelPlay::bannerVisible() {
    return S().banner.loaded && S().banner.shown;
}

void LevelPlay::ClickBanner() {
    if (!bannerVisible()) return;
    Record("click", {{"adUnit", "banner"}});
    Later(0, [] {
        auto& events = S().events;
        events.OnBannerAdClicked(Info("banner"));
        events.OnBannerAdLeftApplication(Info("banner"));
        events.OnBannerAdScreenPresented(Info("banner"));
    });
    // Timed from the tap, not from the presented event, and posted after it so that with an ad
    // time of 0 the dismissal is still queued second.
    Later(S().profile.adSeconds, [] { S().events.OnBannerAdScreenDismissed(Info("banner")); });
}

void LevelPlay::LoadInterstitial() {
    LoadFullScreen(false);
}

bool LevelPlay::IsInterstitialReady() {
    return S().interstitialReady;
}

void LevelPlay::ShowInterstitial() {
    ShowFullScreen(false);
}

void LevelPlay::LoadRewardedVideo() {
    LoadFullScreen(true);
}

// Stays true until a show uses up the ad or Start clears the state; loading again meanwhile does
// not stack a second ad.
bool LevelPlay::IsRewardedVideoAvailable() {
    return S().rewardedAvailable;
}

void LevelPlay::ShowRewardedVideo() {
    ShowFullScreen(true);
}

}  // namespace sdk
