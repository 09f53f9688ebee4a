// The adapter of the ad-mediation SDK: banners, interstitials and rewarded videos, which the SDK holds
// one per format. It starts the SDK with the child-directed metadata, maps the SDK's event channels to
// the formats, reports impressions as paid events, and while one of its full-screen ads is up (or the
// app is in the background) it freezes game time and pauses all audio.
#pragma once
#include <string>

#include "ads/core/AdCallbackInfo.hpp"
#include "ads/core/AdFormat.hpp"
#include "ads/core/AdsNetwork.hpp"
#include "sdk/LevelPlay.hpp"

namespace Quenzibo {

class AdFormatBase;
class AdsManager;

class LevelPlayAdsNetwork : public AdsNetwork {
  public:
    // Scene values.
    std::string m_appKey_android;
    std::string m_appKey_iOS;  // not read in this build
    sdk::LevelPlayBannerPosition m_bannerPosition = sdk::LevelPlayBannerPosition::Bottom;
    sdk::LevelPlayBannerSize m_bannerSize = sdk::LevelPlayBannerSize::Smart;

    const std::string& appKey() const { return m_appKey; }
    float prevTimeScale() const { return m_prevTimeScale; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    std::string NetworkName() const override { return "LEVELPLAY"; }
    bool IsSDKActive() const override { return true; }
    void SetIds() override { m_appKey = m_appKey_android; }
    void SetTestIds() override { SetIds(); }
    void InitializeSDK() override;
    void DestroyAllAdFormats() override { SystemDestroyBanner(); }
    void OnSDKInitializedEvent() override;
    void UnsubscribeAllEvents() override;

    bool HasBannerFormat() override { return true; }
    bool IsBannerAdLoaded() override { return m_isBannerLoaded; }
    int GetDP() override;
    void SystemCreateBanner() override { sdk::LevelPlay::LoadBanner(m_bannerSize, m_bannerPosition); }
    void SystemShowBanner() override { sdk::LevelPlay::DisplayBanner(); }
    void SystemHideBanner() override { sdk::LevelPlay::HideBanner(); }
    void SystemDestroyBanner() override;

    bool HasInterstitialFormat() override { return true; }
    bool IsInterstitialAdLoaded() override { return sdk::LevelPlay::IsInterstitialReady(); }
    void SystemCreateInterstitial() override { sdk::LevelPlay::LoadInterstitial(); }
    void SystemShowInterstitial() override { sdk::LevelPlay::ShowInterstitial(); }
    void SystemDestroyInterstitial() override {}

    bool HasRewardedFormat() override { return true; }
    bool IsRewardedAdLoaded() override { return sdk::LevelPlay::IsRewardedVideoAvailable(); }
    void SystemCreateRewarded() override { sdk::LevelPlay::LoadRewardedVideo(); }
    void SystemShowRewarded() override { sdk::LevelPlay::ShowRewardedVideo(); }
    void SystemDestroyRewarded() override {}

    // The smart banner's height: 90 when the screen is taller than 720 density-scaled pixels (the
    // density, dpi / 160, rounded half to even), else 50.
    static int SmartBannerDP(float dpi, int screenHeight);

  private:
    AdsManager* manager() const;
    AdFormatBase* formatOf(AdFormat format) const;
    AdCallbackInfo Info(const sdk::LevelPlayAdInfo& ad, const std::string& error = "") const;
    void Subscribe();
    void UnsubscribeSdk();
    // Nested pauses (an ad's and the app's own loss of foreground) resume once the last one ends.
    void Pause();
    void Resume();
    // A full-screen ad that failed after it opened ends its pause.
    void ResumeIfOpened(bool& opened);
    void Paid(const sdk::LevelPlayImpressionData& impression);

    std::string m_appKey;
    bool m_isBannerLoaded = false;
    float m_prevTimeScale = 1;
    int m_pauseDepth = 0;
    bool m_interstitialOpened = false;
    bool m_rewardedOpened = false;
};

}  // namespace Quenzibo
