/*
 * Connects the SDK's global event channels to the format objects of the ads service on the same
 * object. InitializeSDK subscribes and starts the SDK; from then on each event is translated into
 * an AdCallbackInfo and passed to its format, while impressions go to the service as revenue data.
 * Full-screen ads and the app's own pause share one depth counter, so game time and audio stop at
 * the first pause and return at the last resume. OnDestroy drops the subscriptions first and then
 * releases a pause still held.
 */
#include "ads/levelplay/LevelPlayAdsNetwork.hpp"

#include <cmath>

#include "ads/consent/ConsentManager.hpp"
#include "ads/core/AdsManager.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/EngineVersion.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace Quenzibo {
namespace {
// Without the consent service the ads are child-directed, the safe side for an app of children.
bool ChildDirected() {
    if (auto* consent = ConsentManager::Instance()) return consent->tagForChildDirectedTreatment();
    engine::Log::Error("[LevelPlayAdsNetwork] No consent service: ads are requested as child-directed");
    return true;
}
}  // namespace

void LevelPlayAdsNetwork::Awake() {
    // Gives prevTimeScale() a real value before any pause; Pause() overwrites it on the first
    // level.
    m_prevTimeScale = engine::Time::timeScale();
    AdsNetwork::Awake();
}

void LevelPlayAdsNetwork::OnDestroy() {
    // Unsubscribing comes first, so no later SDK event can pause the game again through this
    // adapter.
    UnsubscribeAllEvents();
    // Nothing of a destroyed adapter may keep the game frozen.
    if (m_pauseDepth > 0) {
        // Folds all nested levels into one, so a single Resume() reaches 0 and restores time and
        // audio. From a depth of 2, Resume() alone would stop at 1 and leave the game frozen.
        m_pauseDepth = 1;
        Resume();
    }
}

AdsManager* LevelPlayAdsNetwork::manager() const {
    return GetComponent<AdsManager>();
}

// Null when the service is missing, so callers test the result before they report.
AdFormatBase* LevelPlayAdsNetwork::formatOf(AdFormat format) const {
    auto* ads = manager();
    TW_CHECK(ads, "[LevelPlayAdsNetwork] No ads service on " + gameObject()->name(), nullptr);
    return ads->adFormat(format);
}

AdCallbackInfo LevelPlayAdsNetwork::Info(const sdk::LevelPlayAdInfo& ad, const std::string& error) const {
    return {NetworkName(), ad.adUnit, error};
}

void LevelPlayAdsNetwork::InitializeSDK() {
    // The app key is not written to the log.
    if (auto* ads = manager()) ads->Log("[" + NetworkName() + "] Initializing...", AdFormat::NONE, true);
    // The metadata and the subscriptions precede Init, so the SDK starts with the child-directed
    // setting known and its completion event finds a listener.
    sdk::LevelPlay::SetMetaData("is_child_directed", ChildDirected() ? "true" : "false");
    Subscribe();
    sdk::LevelPlay::ValidateIntegration();
    sdk::LevelPlay::Init(m_appKey);
}

void LevelPlayAdsNetwork::OnSDKInitializedEvent() {
    if (auto* ads = manager())
        ads->Log("[" + NetworkName() + "] Initialization SUCCESS. Plugin version: " +
                     sdk::LevelPlay::PluginVersion() + "," + engine::kEngineVersion,
                 AdFormat::NONE, true);
    // The base call comes last: it raises and then empties OnSDKInitialized, so the success line
    // is logged before any subscriber reacts.
    AdsNetwork::OnSDKInitializedEvent();
}

void LevelPlayAdsNetwork::UnsubscribeAllEvents() {
    // Two separate sets: the base empties the adapter's own readiness event, and UnsubscribeSdk()
    // leaves the SDK's channels.
    AdsNetwork::UnsubscribeAllEvents();
    UnsubscribeSdk();
}

// The channels belong to the SDK, so only entries owned by this adapter are removed. The list
// mirrors Subscribe(): a channel added there needs its line here, or it would react twice after a
// second start and outlive the adapter.
void LevelPlayAdsNetwork::UnsubscribeSdk() {
    auto& e = sdk::LevelPlay::events();
    e.OnSdkInitializationCompleted.RemoveAll(this);
    e.OnImpressionDataReady.RemoveAll(this);
    e.OnBannerAdLoaded.RemoveAll(this);
    e.OnBannerAdLoadFailed.RemoveAll(this);
    e.OnBannerAdClicked.RemoveAll(this);
    e.OnBannerAdScreenPresented.RemoveAll(this);
    e.OnBannerAdScreenDismissed.RemoveAll(this);
    e.OnBannerAdLeftApplication.RemoveAll(this);
    e.OnInterstitialAdReady.RemoveAll(this);
    e.OnInterstitialAdLoadFailed.RemoveAll(this);
    e.OnInterstitialAdOpened.RemoveAll(this);
    e.OnInterstitialAdClicked.RemoveAll(this);
    e.OnInterstitialAdShowSucceeded.RemoveAll(this);
    e.OnInterstitialAdShowFailed.RemoveAll(this);
    e.OnInterstitialAdClosed.RemoveAll(this);
    e.OnRewardedVideoAdAvailable.RemoveAll(this);
    e.OnRewardedVideoAdUnavailable.RemoveAll(this);
    e.OnRewardedVideoAdOpened.RemoveAll(this);
    e.OnRewardedVideoAdShowFailed.RemoveAll(this);
    e.OnRewardedVideoAdRewarded.RemoveAll(this);
    e.OnRewardedVideoAdClicked.RemoveAll(this);
    e.OnRewardedVideoAdClosed.RemoveAll(this);
}

void LevelPlayAdsNetwork::Subscribe() {
    UnsubscribeSdk();  // a second start-up attempt must not double the reactions
    auto& e = sdk::LevelPlay::events();
    using Info_ = const sdk::LevelPlayAdInfo&;
    using Error = const sdk::LevelPlayError&;
    using Placement = const sdk::LevelPlayPlacement&;
    // Wraps a report so that the format is looked up when the event arrives, and the event is
    // dropped if there is no service. The argument pack fits channels with different signatures,
    // including the one without arguments. Handlers that also change the adapter's state are
    // written out instead, so that this part runs even without a format.
    auto to = [this](AdFormat format, auto report) {
        return [this, format, report](auto&&... args) {
            if (auto* target = formatOf(format)) report(*target, args...);
        };
    };
    e.OnSdkInitializationCompleted.Add(this, [this] { OnSDKInitializedEvent(); });
    e.OnImpressionDataReady.Add(this, [this](const sdk::LevelPlayImpressionData& d) { Paid(d); });

    e.OnBannerAdLoaded.Add(this, [this](Info_ ad) {
        // The adapter keeps the banner's state itself, unlike the other formats, whose readiness
        // is asked of the SDK. It is set before the format hears of the load, so
        // IsBannerAdLoaded() already agrees.
        m_isBannerLoaded = true;
        if (auto* f = formatOf(AdFormat::BANNER)) f->OnLoadedEvent(Info(ad));
    });
    e.OnBannerAdLoadFailed.Add(this, [this](Error error) {
        m_isBannerLoaded = false;
        if (auto* f = formatOf(AdFormat::BANNER))
            f->OnLoadFailedEvent({NetworkName(), "", error.description});
    });
    auto bannerClick = to(AdFormat::BANNER, [this](AdFormatBase& f, Info_ ad) { f.OnClickEvent(Info(ad)); });
    e.OnBannerAdClicked.Add(this, bannerClick);
    // Leaving the app from a banner is reported as a click too.
    e.OnBannerAdLeftApplication.Add(this, bannerClick);
    e.OnBannerAdScreenPresented.Add(
        this, to(AdFormat::BANNER, [this](AdFormatBase& f, Info_ ad) { f.OnShowEvent(Info(ad)); }));
    e.OnBannerAdScreenDismissed.Add(
        this, to(AdFormat::BANNER, [this](AdFormatBase& f, Info_ ad) { f.OnClosedEvent(Info(ad)); }));

    constexpr AdFormat kInterstitial = AdFormat::INTERSTITIAL;
    e.OnInterstitialAdReady.Add(
        this, to(kInterstitial, [this](AdFormatBase& f, Info_ ad) { f.OnLoadedEvent(Info(ad)); }));
    // A load error carries no ad info, so the ad unit stays empty and only the description is
    // passed on.
    e.OnInterstitialAdLoadFailed.Add(this, to(kInterstitial, [this](AdFormatBase& f, Error error) {
                                         f.OnLoadFailedEvent({NetworkName(), "", error.description});
                                     }));
    e.OnInterstitialAdOpened.Add(this, [this](Info_ ad) {
        Pause();
        // Records that this ad holds one pause level. Whichever of close or show failure comes
        // first gives it back, and a later one finds the flag cleared.
        m_interstitialOpened = true;
        if (auto* f = formatOf(kInterstitial)) f->OnShowEvent(Info(ad));
    });
    e.OnInterstitialAdClicked.Add(
        this, to(kInterstitial, [this](AdFormatBase& f, Info_ ad) { f.OnClickEvent(Info(ad)); }));
    e.OnInterstitialAdShowSucceeded.Add(
        this, to(kInterstitial, [this](AdFormatBase& f, Info_ ad) { f.OnImpressionEvent(Info(ad)); }));
    e.OnInterstitialAdShowFailed.Add(this, [this](Error error, Info_ ad) {
        // A show that failed before opening has no level of its own; resuming regardless would end
        // a pause held by the app's loss of foreground. Resuming comes before the report, so the
        // format's listeners do not run inside this ad's pause.
        ResumeIfOpened(m_interstitialOpened);
        if (auto* f = formatOf(kInterstitial)) f->OnShowFailedEvent(Info(ad, error.description));
    });
    e.OnInterstitialAdClosed.Add(this, [this](Info_ ad) {
        ResumeIfOpened(m_interstitialOpened);
        if (auto* f = formatOf(kInterstitial)) f->OnClosedEvent(Info(ad));
    });

    constexpr AdFormat kRewarded = AdFormat::REWARDED;
    e.OnRewardedVideoAdAvailable.Add(
        this, to(kRewarded, [this](AdFormatBase& f, Info_ ad) { f.OnLoadedEvent(Info(ad)); }));
    // The channel says only that no video is available, so the failure is reported with an empty
    // error text.
    e.OnRewardedVideoAdUnavailable.Add(this, to(kRewarded, [this](AdFormatBase& f) {
                                           f.OnLoadFailedEvent({NetworkName(), "", ""});
                                       }));
    e.OnRewardedVideoAdOpened.Add(this, [this](Info_ ad) {
        Pause();
        m_rewardedOpened = true;
        if (auto* f = formatOf(kRewarded)) f->OnShowEvent(Info(ad));
    });
    // Reported as a failed load: the format ends the show, asks for a new ad and retries with back-off.
    e.OnRewardedVideoAdShowFailed.Add(this, [this](Error error, Info_ ad) {
        ResumeIfOpened(m_rewardedOpened);
        if (auto* f = formatOf(kRewarded)) f->OnLoadFailedEvent(Info(ad, error.description));
    });
    e.OnRewardedVideoAdRewarded.Add(this, [this](Placement placement, Info_ ad) {
        // Goes to the rewarded format itself, since the reward's name and amount travel with the
        // event; the amount is widened to double.
        if (auto* ads = manager())
            ads->rewarded().OnRewardEarnedEvent(
                Info(ad), {placement.rewardName, static_cast<double>(placement.rewardAmount)});
    });
    // The click channel also delivers the placement, which is ignored.
    e.OnRewardedVideoAdClicked.Add(
        this, to(kRewarded, [this](AdFormatBase& f, Placement, Info_ ad) { f.OnClickEvent(Info(ad)); }));
    e.OnRewardedVideoAdClosed.Add(this, [this](Info_ ad) {
        ResumeIfOpened(m_rewardedOpened);
        if (auto* f = formatOf(kRewarded)) f->OnClosedEvent(Info(ad));
    });
}

int LevelPlayAdsNetwork::SmartBannerDP(float dpi, int screenHeight) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    double density = std::nearbyint(static_cast<double>(dpi) / 160.0);
    // At 320 dpi the density is 2 and the limit 1440, so a height of 1920 gives 90, while exactly
    // 1440 gives 50. At 240 dpi, 1.5 rounds to 2 and a height of 1280 gives 50; at 400 dpi, 2.5
    // also rounds to 2.
    return density * 720 < screenHeight ? 90 : 50;
}

int LevelPlayAdsNetwork::GetDP() {
    // Fixed sizes have fixed heights; every other size is measured as a smart banner from the
    // current screen. GetBannerHeight() in the base builds on this number.
    switch (m_bannerSize) {
        case sdk::LevelPlayBannerSize::Standard:
            return 50;
        case sdk::LevelPlayBannerSize::Large:
            return 90;
        case sdk::LevelPlayBannerSize::Rectangle:
            return 250;
        default:
            return SmartBannerDP(engine::Screen::dpi(), engine::Screen::height());
    }
}

void LevelPlayAdsNetwork::SystemDestroyBanner() {
    // Cleared here rather than on an SDK event, so IsBannerAdLoaded() is false as soon as the
    // banner is given up.
    m_isBannerLoaded = false;
    sdk::LevelPlay::DestroyBanner();
}

void LevelPlayAdsNetwork::OnApplicationPause(bool paused) {
    if (paused)
        Pause();
    else
        Resume();
}

void LevelPlayAdsNetwork::Pause() {
    // Only the step from 0 to 1 acts. A nested pause that went on would save the already frozen
    // scale of 0, and the last resume would then restore 0.
    if (m_pauseDepth++ > 0) return;
    m_prevTimeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0);
    engine::Mixer::Main().SetAllPaused(true);
    sdk::LevelPlay::OnApplicationPause(true);
}

void LevelPlayAdsNetwork::Resume() {
    if (m_pauseDepth == 0) return;  // a resume without a pause (the launch notice) changes nothing
    if (--m_pauseDepth > 0) return;
    // Example: an ad opens at scale 1 (depth 1), the app goes to the background (2) and returns
    // (1), and the ad closes (0); only that last step gets here and sets the scale back to 1. A
    // scale set by other code during the pause is overwritten.
    engine::Time::setTimeScale(m_prevTimeScale);
    engine::Mixer::Main().SetAllPaused(false);
    sdk::LevelPlay::OnApplicationPause(false);
}

void LevelPlayAdsNetwork::ResumeIfOpened(bool& opened) {
    if (!opened) return;
    // Taken by reference so the ad's flag is cleared with its level, which keeps one opening from
    // being resumed twice.
    opened = false;
    Resume();
}

void LevelPlayAdsNetwork::Paid(const sdk::LevelPlayImpressionData& impression) {
    AdRevenueData data;
    data.platform = "IronSource";
    data.currency = "USD";
    // An impression without a revenue figure is still reported, with 0.
    data.revenue = impression.revenue.value_or(0);
    data.precision = impression.precision;
    data.networkName = impression.adNetwork;
    data.unitId = impression.instanceId;
    data.unitName = impression.instanceName;
    data.impressionId = impression.auctionId;
    data.placementName = impression.placement;
    data.type = impression.adUnit;
    // The instance id serves both as the callback's ad unit and as unitId in the data; without a
    // service the impression is dropped.
    if (auto* ads = manager()) ads->AdOnPaidEvent({NetworkName(), impression.instanceId, ""}, data);
}

}  // namespace Quenzibo
