// The adapter of the mobile-ads SDK, the one network that serves all five formats: it starts the SDK
// with the consent service's child-protection settings, picks the ad unit of the current ad phase for
// banners and interstitials, builds every request with the "npa" and "collapsible" extras, hands every
// SDK event to the SDK's main-thread executor before it reaches a format, reports paid impressions,
// and runs the consent platform's step for the consent service.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/core/AdCallbackInfo.hpp"
#include "ads/core/AdFormat.hpp"
#include "ads/core/AdsNetwork.hpp"
#include "engine/core/Json.hpp"
#include "sdk/AdRequest.hpp"
#include "sdk/BannerView.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/FullScreenAd.hpp"

namespace Quenzibo {

class AdFormatBase;
class AdsManager;
class ConsentManager;

class AdmobAdsNetwork : public AdsNetwork {
  public:
    struct PhasesAdIds {
        std::string high, medium, normal;
    };
    struct AdmobIds {
        std::string appId;
        PhasesAdIds banner;
        PhasesAdIds interstitial;
        std::string rewarded;
        std::string rewardedInterstitial;
        std::string appOpenAd;
        std::string native;
        // From a device profile's id set: {"appId", "banner": {"high", "medium", "normal"},
        // "interstitial": {...}, "rewarded", "rewardedInterstitial", "appOpenAd", "native"}.
        static AdmobIds FromJson(const engine::Json& json);
    };
    enum class BannerSize { STANDARD = 0, ADAPTIVE = 1 };

    // Scene values: the production and the test ids come from the device profile.
    AdmobIds m_ids_android;
    AdmobIds m_testAdroidIDs;
    BannerSize m_bannerSize = BannerSize::ADAPTIVE;
    sdk::AdPosition m_bannerPosition = sdk::AdPosition::Bottom;

    const AdmobIds& currentIds() const { return m_ids_current; }
    // The request every load carries; `collapsible` only for a collapsible banner.
    sdk::AdRequest BuildRequest(bool collapsible) const;
    // The unit of `ids` for the current ad phase.
    std::string PhaseUnit(const PhasesAdIds& ids) const;

    std::string NetworkName() const override { return "ADMOB"; }
    bool IsSDKActive() const override { return true; }
    void SetIds() override { m_ids_current = m_ids_android; }
    void SetTestIds() override { m_ids_current = m_testAdroidIDs; }
    void InitializeSDK() override;
    void DestroyAllAdFormats() override;

    bool HasBannerFormat() override { return true; }
    bool IsBannerAdLoaded() override { return m_bannerAd && !m_bannerAd->IsDestroyed(); }
    int GetDP() override;
    void SystemShowBanner() override;
    void SystemHideBanner() override;
    void SystemDestroyBanner() override;
    void SystemCreateBanner() override;

    bool HasInterstitialFormat() override { return true; }
    bool IsInterstitialAdLoaded() override { return CanShow(m_interstitialAd); }
    void SystemShowInterstitial() override { ShowFullScreen(m_interstitialAd); }
    void SystemDestroyInterstitial() override { DestroyFullScreen(m_interstitialAd); }
    void SystemCreateInterstitial() override;

    bool HasRewardedFormat() override { return true; }
    bool IsRewardedAdLoaded() override { return CanShow(m_rewardedAd); }
    void SystemShowRewarded() override { ShowFullScreen(m_rewardedAd); }
    void SystemDestroyRewarded() override { DestroyFullScreen(m_rewardedAd); }
    void SystemCreateRewarded() override;

    bool HasRewardedInterstitialFormat() override { return true; }
    bool IsRewardedInterstitialAdLoaded() override { return CanShow(m_rewardedInterstitialAd); }
    void SystemShowRewardedInterstitial() override { ShowFullScreen(m_rewardedInterstitialAd); }
    void SystemDestroyRewardedInterstitial() override { DestroyFullScreen(m_rewardedInterstitialAd); }
    void SystemCreateRewardedInterstitial() override;

    bool HasAppOpenFormat() override { return true; }
    bool IsAppOpenAdLoaded() override { return CanShow(m_appOpenAd); }
    void SystemShowAppOpenAd() override { ShowFullScreen(m_appOpenAd); }
    void SystemDestroyAppOpenAd() override { DestroyFullScreen(m_appOpenAd); }
    void SystemCreateAppOpenAd() override;

    bool HasConsentFlow() override { return true; }
    void UpdateConsentInfo() override;
    void ShowConsentForm() override;
    void ManualConsentFormToInitialize() override;

  private:
    using AdPointer = std::shared_ptr<sdk::FullScreenAd>;
    AdsManager* manager() const;
    AdFormatBase* formatOf(AdFormat format) const;
    // Runs `action` on this adapter in the next frame, unless it is gone by then.
    void OnMainThread(std::function<void(AdmobAdsNetwork&)> action);
    AdCallbackInfo Info(const std::string& responseId, const std::string& error = "") const;

    static bool CanShow(const AdPointer& ad) { return ad && ad->CanShowAd(); }
    void ShowFullScreen(const AdPointer& ad);
    static void DestroyFullScreen(AdPointer& ad);
    void CreateFullScreen(AdFormat format, sdk::FullScreenAd::Kind kind, const std::string& unitId);
    void FullScreenLoaded(AdFormat format, AdPointer ad, std::optional<sdk::AdError> error);
    AdPointer& slot(AdFormat format);
    void Wire(AdFormat format, sdk::FullScreenAd& ad);
    void WireBanner(sdk::BannerView& banner);
    void Paid(AdFormat format, const sdk::ResponseInfo& response, const sdk::AdValue& value);

    void ConsentInfoUpdated(std::optional<sdk::FormError> error);
    void ConsentFormLoaded(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error);
    void ShowFirstConsentForm();

    AdmobIds m_ids_current;
    std::shared_ptr<sdk::BannerView> m_bannerAd;
    AdPointer m_interstitialAd;
    AdPointer m_rewardedAd;
    AdPointer m_rewardedInterstitialAd;
    AdPointer m_appOpenAd;
    std::shared_ptr<sdk::ConsentForm> m_consentForm;
    bool consentFormOnScreen_ = false;
};

}  // namespace Quenzibo
