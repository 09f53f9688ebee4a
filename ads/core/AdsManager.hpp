// The one ads service: picks the adapters of the device's region for each format, owns the five
// format objects and the one-at-a-time load queue, starts the adapters' SDKs, and decides when an ad
// may show: by the play-time phase (from the accumulated run seconds), by the gap since the last
// full-screen ad closed, and for app-open ads by the count of returns to the foreground.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdCallbackInfo.hpp"
#include "ads/core/AdFormatAppOpen.hpp"
#include "ads/core/AdFormatBanner.hpp"
#include "ads/core/AdFormatInterstitial.hpp"
#include "ads/core/AdFormatRewarded.hpp"
#include "ads/core/AdFormatRewardedInterstitial.hpp"
#include "ads/core/AdPhase.hpp"
#include "ads/core/AdRevenueData.hpp"
#include "ads/core/AdReward.hpp"
#include "ads/core/AdsConfiguration.hpp"
#include "ads/core/AdsNetwork.hpp"
#include "ads/core/LocationInfo.hpp"
#include "engine/core/GameObject.hpp"
#include "services/init/SingletonInitializableSystem.hpp"

namespace Quenzibo {

// The kind of banner last asked for.
enum class BannerType { NONE = 0, NORMAL = 1, COLLAPSIBLE = 2 };

class AdsManager : public SingletonInitializableSystem<AdsManager> {
  public:
    using AdsNetworks = std::array<engine::Handle<AdsNetwork>, kAdFormatCount>;
    static constexpr const char* PLAYED_TIME_PPKEY = "tSy6F9)@LCBjldNik1+d86%";
    static constexpr int PHASES_ELAPSED_SECONDS = 10;
    static constexpr const char* kDebuggerResource = "AdsManagerDebugger";

    AdsManager();
    ~AdsManager() override;

    engine::Event<AdPhase> OnAdPhaseChanged;
    engine::Event<const std::string&, AdFormat> OnLogSent;
    engine::Event<const AdRevenueData&> OnPaidEvent;
    engine::Event<> OnRewardEarned;
    engine::Event<const std::string&, double> OnRewardAmountEarned;

    // Scene values, set before the component's creation step.
    bool m_dontQueueRequests = false;
    bool m_enableDebugger = false;
    bool m_testAds = false;                 // testing only: networks switch to test ids
    bool m_avoidNoAdsPhaseForTest = false;  // testing only: ads from the first second
    LocationInfo::Region m_debugRegion = LocationInfo::Region::NONE;
    AdsNetworks m_worldWideAdsNetworks;  // by format; empty: the format is not used
    AdsNetworks m_russiaAdsNetworks;
    int m_appOpenAdFrequency = 2;  // an app-open ad on every n-th return to the foreground; 0 never

    AdFormatBanner& banner() { return banner_; }
    AdFormatInterstitial& interstitial() { return interstitial_; }
    AdFormatRewarded& rewarded() { return rewarded_; }
    AdFormatRewardedInterstitial& rewardedInterstitial() { return rewardedInterstitial_; }
    AdFormatAppOpen& appOpen() { return appOpen_; }
    // The format object of `format` (0 to 4); null for NONE.
    AdFormatBase* adFormat(AdFormat format);

    bool dontQueueRequests() const { return m_dontQueueRequests; }
    bool isDebuggerActive() const;
    bool TestAds() const { return m_testAds; }
    AdPhase CurrentAdPhase() const { return m_currentAdPhase; }
    float TimeBetweenFullScreenAdShow() const { return m_adsConfig.TimeBetweenFullScreenAds; }
    const AdsConfiguration& AdsConfig() const { return m_adsConfig; }
    BannerType currentBanner() const { return m_currentBanner; }
    const std::vector<engine::Handle<AdsNetwork>>& adsNetworks() const { return m_adsNetworks; }
    bool appPausedInternally() const { return m_appPausedInternally; }

    bool WillInterstitialBeShown();
    // Shows the interstitial when WillInterstitialBeShown holds; answers whether a show began, so a
    // caller that waits for the ad's end knows whether to wait (interstitial().WaitForShowEnd()).
    bool ShowInterstitialAd();
    void ShowRewarded(std::function<void()> callback = nullptr);
    void ShowRewardedInterstitial(std::function<void()> callback = nullptr);
    void ShowBanner(bool collapsible);
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShowing() const { return banner_.showing(); }
    float GetBannerHeight();
    static bool IsTablet();
    void SetAppPausedInternally() { m_appPausedInternally = true; }
    void UnsetAppPausedInternally() { m_appPausedInternally = false; }
    int GetAppOpenAdFrequency() const { return m_appOpenAdFrequency; }
    // Settings that arrive once the start-up has decided the phase decide it again.
    void SetAdsConfiguration(const AdsConfiguration& config);
    void ShowDebugger();
    void HideDebugger();
    void ShowAppOpenAd();

    // Every line of the ads log; `toEngineLog` also writes it to the engine log.
    void Log(const std::string& text, AdFormat context, bool toEngineLog);
    // Queues a format's load while another format's load is outstanding; false: load at once. The
    // action answers whether it started a load.
    bool TryEnqueueRequest(std::function<bool()> requestCallback);
    // After every load result: starts the oldest queued load that still wants to run.
    void AdvanceRequestQueue();
    void CallRewardedEarnedEvent(const AdReward& reward);
    void AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

  protected:
    void Initialize() override;

  private:
    void SubscribeFormats();
    void DecidePhase();
    engine::Routine PhaseRoutine(int interval);
    engine::Routine WatchSDKs();

    std::function<void()> m_rewardedCallback;
    AdFormatBanner banner_;
    AdFormatInterstitial interstitial_;
    AdFormatRewarded rewarded_;
    AdFormatRewardedInterstitial rewardedInterstitial_;
    AdFormatAppOpen appOpen_;
    std::array<AdFormatBase*, kAdFormatCount> adFormats;
    std::vector<engine::Handle<AdsNetwork>> m_adsNetworks;
    std::deque<std::function<bool()>> ad_request_queue;
    engine::Handle<engine::GameObject> m_debuggerObject;
    AdsNetworks m_regionAdsNetworks;
    AdPhase m_currentAdPhase = AdPhase::NORMAL_CPM;
    float m_lastTimeFullScreenAdShown = 0;
    AdsConfiguration m_adsConfig;
    int m_lastStoredTime = 0;
    BannerType m_currentBanner = BannerType::NONE;
    int m_appClosedTimes = 0;
    bool m_appJustLaunchedPause = true;
    bool m_appPausedInternally = false;
    bool subscribed_ = false;
    bool phaseDecided_ = false;
    engine::Coroutine phaseRoutine_;
    engine::Coroutine sdkWatch_;
};

}  // namespace Quenzibo
