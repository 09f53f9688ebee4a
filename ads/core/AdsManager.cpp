/*
 * Runs the ads service: picks an adapter for each format, decides the play-time phase, and
 * controls loading and showing. Awake chooses adapters, Start leaves the component disabled, and
 * Initialize subscribes the formats, sets the phase and starts the SDKs. The phase holds back
 * interstitials, banners and app-open ads but not rewarded ones. Formats pass their loads through
 * TryEnqueueRequest, and AdvanceRequestQueue starts the waiting ones. Events from the formats ask
 * for replacement ads and record the time from which the interstitial gap is measured.
 */
#include "ads/core/AdsManager.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"

namespace Quenzibo {
namespace {
// A float in its shortest decimal form ("4", "3.5").
std::string Shortest(float value) {
    char text[32];
    // `to_chars` writes no terminating zero, so the string is built from the end pointer it
    // returns.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}
// The last phase follows itself; adding one to it would leave the enum. NO_ADS is -1, so its
// successor is HIGH_CPM at 0.
AdPhase Next(AdPhase phase) {
    return phase == AdPhase::NORMAL_CPM ? phase : static_cast<AdPhase>(static_cast<int>(phase) + 1);
}
}  // namespace

// The order of `adFormats` must match the AdFormat values, because adFormat uses the value as an
// index and Awake pairs the entries with the region's adapters by position.
AdsManager::AdsManager()
    : banner_(*this),
      interstitial_(*this),
      rewarded_(*this),
      rewardedInterstitial_(*this),
      appOpen_(*this),
      adFormats{&banner_, &interstitial_, &rewarded_, &rewardedInterstitial_, &appOpen_} {}

AdsManager::~AdsManager() = default;

AdFormatBase* AdsManager::adFormat(AdFormat format) {
    int index = static_cast<int>(format);
    // NONE (-1) and Count (5) have no slot, so they give null here.
    TW_CHECK_INDEX(index, adFormats.size(), "[AdsManager.adFormat] no format", nullptr);
    return adFormats[static_cast<std::size_t>(index)];
}

void AdsManager::Awake() {
    SingletonInitializableSystem<AdsManager>::Awake();
    auto location = LocationInfo::Get();
    if (m_debugRegion != LocationInfo::Region::NONE) {
        engine::Log::Info(std::string("FORCED REGION: ") + LocationInfo::RegionName(m_debugRegion));
        // Changes a local copy, so the forced region affects the choice of adapters below and
        // nothing else.
        location.region = m_debugRegion;
    }
    m_regionAdsNetworks =
        location.region == LocationInfo::Region::RUSSIA ? m_russiaAdsNetworks : m_worldWideAdsNetworks;
    for (auto* network : gameObject()->GetComponents<AdsNetwork>()) {
        // An adapter left out here is neither started by Initialize nor waited for by WatchSDKs,
        // so one without its SDK cannot block start-up.
        if (network->IsSDKActive())
            m_adsNetworks.emplace_back(network);
        else
            engine::Log::Error("AdsNetwork " + network->NetworkName() +
                               " SDK is not active. Are you missing a symbol definition?");
    }
    for (std::size_t i = 0; i < adFormats.size(); ++i) adFormats[i]->adsNetwork = m_regionAdsNetworks[i];
}

void AdsManager::Start() {
    // Never starts itself: a start-up gate calls StartInitialization.
    if (m_enableDebugger) ShowDebugger();
    setEnabled(false);
}

// The order matters. Formats subscribe first, so an SDK that reports ready during its own start is
// not missed; test ids are set before any SDK starts; and the test override of the phase times
// comes before the phase is decided.
void AdsManager::Initialize() {
    SubscribeFormats();
    if (m_testAds)
        for (auto& network : m_adsNetworks)
            if (network) network->SetTestIds();
    Log("Device memory: " + Shortest(static_cast<float>(engine::SystemInfo::systemMemorySize()) / 1024.0f) +
            " GB",
        AdFormat::NONE, true);
    if (m_avoidNoAdsPhaseForTest) m_adsConfig.SetAvoidNoAdsPhase();
    DecidePhase();
    // From here on SetAdsConfiguration decides the phase again instead of just storing the
    // numbers.
    phaseDecided_ = true;
    for (auto& network : m_adsNetworks)
        if (network) network->InitializeSDK();
    setEnabled(true);
    // A second start-up attempt replaces the watch rather than running a second one.
    StopCoroutine(sdkWatch_);
    sdkWatch_ = StartCoroutine(WatchSDKs());
}

void AdsManager::SubscribeFormats() {
    if (subscribed_) return;  // a second start-up attempt must not double the reactions
    subscribed_ = true;
    // The banner is left out, so neither a ready SDK nor a closed ad makes this code request one.
    // The casts give the list a single element type.
    for (AdFormatBase* format :
         {static_cast<AdFormatBase*>(&interstitial_), static_cast<AdFormatBase*>(&rewarded_),
          static_cast<AdFormatBase*>(&rewardedInterstitial_), static_cast<AdFormatBase*>(&appOpen_)}) {
        auto* network = format->adsNetwork.get();
        if (!network) continue;
        // Captures the pointer by value, as the loop variable is gone when the event fires; the
        // formats themselves are members and live as long as the manager.
        auto request = [format] { format->UpdateRequest(); };
        network->OnSDKInitialized.Add(this, request);
        format->OnClosed.Add(this, request);      // a closed ad is replaced at once
        format->OnShowFailed.Add(this, request);  // and so is one that failed to show
    }
    // A rewarded show that failed leaves no callback for a later show's reward.
    for (AdFormatBase* format :
         {static_cast<AdFormatBase*>(&rewarded_), static_cast<AdFormatBase*>(&rewardedInterstitial_)})
        format->OnShowFailed.Add(this, [this] { m_rewardedCallback = nullptr; });
    // The gap runs from the close of an ad, not from its start, so a long video does not use it
    // up. App-open ads do not set this time.
    auto stamp = [this] { m_lastTimeFullScreenAdShown = engine::Time::realtimeSinceStartup(); };
    interstitial_.OnClosed.Add(this, stamp);
    rewarded_.OnClosed.Add(this, stamp);
    rewardedInterstitial_.OnClosed.Add(this, stamp);
}

// Remote settings that come after the ads started (a slow or failing fetch outlasts the start-up
// gate's wait) would otherwise lose their ad-free phase to the defaults' last phase.
void AdsManager::SetAdsConfiguration(const AdsConfiguration& config) {
    m_adsConfig = config;
    if (!phaseDecided_) return;
    // The new numbers have just replaced the overridden ones, so a test run must apply the
    // override again before deciding.
    if (m_avoidNoAdsPhaseForTest) m_adsConfig.SetAvoidNoAdsPhase();
    // This can move the phase back: with all times 0 it was NORMAL_CPM, and with a TimeNoAds of
    // 300 and 120 s played it becomes NO_ADS.
    DecidePhase();
    Log(std::string("Late ads settings: ") + AdPhaseName(m_currentAdPhase) + " phase", AdFormat::NONE, true);
}

void AdsManager::DecidePhase() {
    // The old routine must stop first, or two would add to the played time and the phases would
    // pass twice as fast.
    StopCoroutine(phaseRoutine_);
    phaseRoutine_ = {};
    m_lastStoredTime = engine::Prefs::GetInt(PLAYED_TIME_PPKEY, 0);
    bool low = m_adsConfig.IsLowMemoryDevice();
    int t = m_lastStoredTime;
    int noAds = m_adsConfig.GetTimeNoAds(low);
    int high = engine::SaturatingAdd(noAds, m_adsConfig.GetTimeHighCPM(low));
    int medium = engine::SaturatingAdd(high, m_adsConfig.GetTimeMediumCPM(low));
    // With lengths of 300, 60 and 60 the ends are 300, 360 and 420: a played time of 299 is still
    // ad-free, 300 is HIGH_CPM and 420 is NORMAL_CPM. As the comparison is strict, a phase of
    // length 0 is skipped.
    m_currentAdPhase = t < noAds    ? AdPhase::NO_ADS
                       : t < high   ? AdPhase::HIGH_CPM
                       : t < medium ? AdPhase::MEDIUM_CPM
                                    : AdPhase::NORMAL_CPM;
    // Nothing follows the last phase, so played time is not counted any further in it.
    if (m_currentAdPhase != AdPhase::NORMAL_CPM)
        phaseRoutine_ = StartCoroutine(PhaseRoutine(PHASES_ELAPSED_SECONDS));
}

engine::Routine AdsManager::PhaseRoutine(int interval) {
    // Can stay fixed for the routine's life, because new settings go through DecidePhase, which
    // starts a new routine.
    const bool low = m_adsConfig.IsLowMemoryDevice();
    // Each step is due a whole interval after the last one was due, so late frames do not add up.
    float due = engine::Time::realtimeSinceStartup();
    while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
        // With an interval of 10 started at 100, the first step is due at 110; if it runs at
        // 110.3, the next wait is 9.7 s and ends at 120.
        due += static_cast<float>(interval);
        co_await engine::WaitForSecondsRealtime(due - engine::Time::realtimeSinceStartup());
        m_lastStoredTime = engine::SaturatingAdd(m_lastStoredTime, interval);
        engine::Prefs::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
        // Saved at every step, so an app that is killed loses less than about one interval of
        // played time.
        engine::Prefs::Save();
        // One step moves at most one phase on, so a phase of length 0 reached here lasts one
        // interval.
        if (m_lastStoredTime >= m_adsConfig.GetPhaseTime(m_currentAdPhase, low)) {
            m_currentAdPhase = Next(m_currentAdPhase);
            Log(std::string(AdPhaseName(m_currentAdPhase)) + " phase started", AdFormat::NONE, true);
            OnAdPhaseChanged(m_currentAdPhase);
        }
    }
}

engine::Routine AdsManager::WatchSDKs() {
    while (true) {
        std::size_t ready = 0;
        // Counts adapters from the front and stops at the first that is gone or not ready, so the
        // pass runs only when the whole list is ready. An empty list counts as ready at once.
        while (ready < m_adsNetworks.size() && m_adsNetworks[ready] &&
               m_adsNetworks[ready]->IsSDKInitialized())
            ++ready;
        if (ready == m_adsNetworks.size()) {
            InitializationPass();
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(1);
    }
}

// The gap must be exceeded, not just reached: with 30 s and an ad closed at 100, the answer is
// still no at 130. A negative gap lets this test pass every time.
bool AdsManager::WillInterstitialBeShown() {
    return m_currentAdPhase != AdPhase::NO_ADS &&
           engine::Time::realtimeSinceStartup() - m_lastTimeFullScreenAdShown >
               m_adsConfig.TimeBetweenFullScreenAds &&
           interstitial_.loaded();
}

bool AdsManager::ShowInterstitialAd() {
    return WillInterstitialBeShown() && interstitial_.Show();
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
    // The callback belongs to this show only: one that does not begin keeps nobody's callback.
    m_rewardedCallback = std::move(callback);
    // The callback is stored before Show is called, so a reward reported during that call would
    // already find it.
    if (!rewarded_.isUsingFormat() || !rewarded_.Show()) m_rewardedCallback = nullptr;
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> callback) {
    m_rewardedCallback = std::move(callback);
    // Asks the format's own loaded flag, whereas ShowRewarded leaves the question to Show, which
    // asks the adapter.
    if (!rewardedInterstitial_.loaded() || !rewardedInterstitial_.Show()) m_rewardedCallback = nullptr;
}

void AdsManager::ShowBanner(bool collapsible) {
    if (!banner_.isUsingFormat())
        return Log("Not using banners. Show banner cancelled", AdFormat::BANNER, true);
    if (m_currentAdPhase == AdPhase::NO_ADS) return;
    // Not reached in the ad-free phase, so a banner refused there leaves the current type as it
    // was.
    m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
    banner_.Show();
}

void AdsManager::HideBanner() {
    if (!banner_.isUsingFormat())
        return Log("Not using banners. Hide banner cancelled", AdFormat::BANNER, true);
    if (m_currentAdPhase == AdPhase::NO_ADS) return;
    banner_.Hide();
}

void AdsManager::DestroyBanner() {
    // Reset even when the phase or a missing format ends the call on the next line.
    m_currentBanner = BannerType::NONE;
    if (m_currentAdPhase == AdPhase::NO_ADS || !banner_.isUsingFormat()) return;
    // Also drops a queued request: when its turn comes, the queued action finds the banner no
    // longer wants a load and the queue moves on.
    banner_.ClearFlags();
    banner_.DestroyAd();
}

float AdsManager::GetBannerHeight() {
    auto* network = banner_.adsNetwork.get();
    return network ? network->GetBannerHeight() : 0;
}

bool AdsManager::IsTablet() {
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    float dpi = engine::Screen::dpi();
    TW_CHECK(dpi > 0 && w > 0 && h > 0, "[AdsManager.IsTablet] the screen reports no size or density", false);
    // A tablet must be both squarish and large. 2048 x 1536 at 264 dpi has a ratio of 1.33 and a
    // diagonal of 9.7 inches and passes; 2400 x 1080 has a ratio of 2.22 and fails at any density.
    float ratio = std::max(w, h) / std::min(w, h);
    float diagonal = std::sqrt((w / dpi) * (w / dpi) + (h / dpi) * (h / dpi));
    return ratio < 2 && diagonal > 6.5f;
}

bool AdsManager::isDebuggerActive() const {
    return m_debuggerObject && m_debuggerObject->activeSelf();
}

void AdsManager::ShowDebugger() {
    // Created on first use and then kept; HideDebugger only deactivates it, so showing it again
    // brings back the text collected earlier.
    if (!m_debuggerObject) {
        const auto* overlay = engine::Resources::LoadTemplate(kDebuggerResource);
        TW_CHECK(overlay, std::string("[AdsManager.ShowDebugger] No template named ") + kDebuggerResource);
        m_debuggerObject = engine::GameObject::Instantiate(*overlay, gameObject());
    }
    if (m_debuggerObject) m_debuggerObject->SetActive(true);
}

void AdsManager::HideDebugger() {
    if (m_debuggerObject) m_debuggerObject->SetActive(false);
}

void AdsManager::OnApplicationPause(bool paused) {
    engine::Log::Info(std::string("[AdsManager] OnApplicationPause: ") + (paused ? "True" : "False"));
    if (paused) return;
    if (m_appJustLaunchedPause) {  // the notice that comes with launch is not a return
        m_appJustLaunchedPause = false;
        return;
    }
    // Counts every return after launch, whether or not an ad follows. With a frequency of 3, the
    // returns 3, 6 and 9 offer one.
    ++m_appClosedTimes;
    // A frequency of 0 never offers an ad (and would be a division by zero).
    if (m_appOpenAdFrequency != 0 && m_appClosedTimes % m_appOpenAdFrequency == 0) {
        // ShowAppOpenAd reads the flag, so it has to be cleared afterwards; the other way round,
        // coming back from the app's own ad would bring up another.
        ShowAppOpenAd();
        m_appPausedInternally = false;
    }
}

void AdsManager::ShowAppOpenAd() {
    if (!appOpen_.isUsingFormat()) return;
    if (m_appPausedInternally)
        return Log("App paused internally/intentionally. Show AppOpenAd cancelled", AdFormat::APP_OPEN, true);
    if (m_currentAdPhase != AdPhase::NO_ADS) appOpen_.Show();
}

void AdsManager::Log(const std::string& text, AdFormat context, bool toEngineLog) {
    // Only the engine log is optional; listeners such as the on-screen overlay receive every line.
    if (toEngineLog) engine::Log::Info(text);
    OnLogSent(text, context);
}

// False tells the caller to load now, true that the callback will do so later. The check covers
// all formats including the one asking, so a format must call this before it marks itself as
// requested, or it would wait for itself.
bool AdsManager::TryEnqueueRequest(std::function<bool()> requestCallback) {
    if (m_dontQueueRequests) return false;
    bool outstanding = false;
    for (auto* format : adFormats) outstanding = outstanding || format->requested();
    if (!outstanding) {
        engine::Log::Info("[AdsManager.TryEnqueueRequest] FALSE");
        return false;
    }
    engine::Log::Info("[AdsManager.TryEnqueueRequest] TRUE");
    ad_request_queue.push_back(std::move(requestCallback));
    return true;
}

void AdsManager::AdvanceRequestQueue() {
    // A queued load whose format no longer wants one starts nothing, so the next one goes at once.
    while (!ad_request_queue.empty()) {
        auto action = std::move(ad_request_queue.front());
        // Removed before it runs, so an action that adds to the queue does not disturb the entry
        // being handled.
        ad_request_queue.pop_front();
        // True means a load has started; the rest wait for its result, which calls this again.
        if (action()) return;
    }
}

void AdsManager::CallRewardedEarnedEvent(const AdReward& reward) {
    // Handed out once: a later reward never reaches the asker of an earlier show.
    if (auto callback = std::exchange(m_rewardedCallback, nullptr)) callback();
    // Sent after the asker's callback, and also when no callback was waiting.
    OnRewardEarned();
    OnRewardAmountEarned(reward.label, reward.amount);
}

void AdsManager::AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data) {
    Log("[OnPaidEvent]:" + info.Display(), AdFormat::NONE, true);
    OnPaidEvent(data);
}

}  // namespace Quenzibo
