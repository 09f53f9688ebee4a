// The contract through which an ad network enters the ads system: one adapter component on the ads
// service's object. The ads service and the format objects talk to a network only through these
// operations; an operation an adapter leaves at the base logs that it is not implemented and answers
// false or 0, so the format counts as not offered and not loaded.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace Quenzibo {

class AdsNetwork : public engine::Component {
  public:
    // One-shot: raised once the SDK is ready, then emptied, so a later subscriber is never called.
    engine::Event<> OnSDKInitialized;

    // The base creation step loads the production ids; an adapter with its own creation step calls it.
    void Awake() override { SetIds(); }

    virtual std::string NetworkName() const = 0;
    // False keeps the adapter out of the ads service's adapter list.
    virtual bool IsSDKActive() const = 0;
    virtual void SetIds() = 0;
    // Switches to test ids; called before InitializeSDK when the ads service's test switch is on.
    virtual void SetTestIds() = 0;
    // Starts the SDK, which ends in OnSDKInitializedEvent on the main thread.
    virtual void InitializeSDK() = 0;
    virtual void DestroyAllAdFormats() = 0;
    virtual void OnSDKInitializedEvent();
    virtual void UnsubscribeAllEvents() { OnSDKInitialized.Clear(); }

    virtual bool HasBannerFormat() { return false; }
    virtual bool IsBannerAdLoaded() { return false; }
    virtual int GetDP() { return 0; }  // banner height in density-independent pixels
    virtual void SystemShowBanner() { NotImplemented("ShowBanner"); }
    virtual void SystemHideBanner() { NotImplemented("HideBanner"); }
    virtual void SystemDestroyBanner() { NotImplemented("DestroyBanner"); }
    virtual void SystemCreateBanner() { NotImplemented("CreateBanner"); }

    virtual bool HasInterstitialFormat() { return false; }
    virtual bool IsInterstitialAdLoaded() { return false; }
    virtual void SystemShowInterstitial() { NotImplemented("ShowInterstitial"); }
    virtual void SystemDestroyInterstitial() { NotImplemented("DestroyInterstitial"); }
    virtual void SystemCreateInterstitial() { NotImplemented("CreateInterstitial"); }

    virtual bool HasRewardedFormat() { return false; }
    virtual bool IsRewardedAdLoaded() { return false; }
    virtual void SystemShowRewarded() { NotImplemented("ShowRewarded"); }
    virtual void SystemDestroyRewarded() { NotImplemented("DestroyRewarded"); }
    virtual void SystemCreateRewarded() { NotImplemented("CreateRewarded"); }

    virtual bool HasRewardedInterstitialFormat() { return false; }
    virtual bool IsRewardedInterstitialAdLoaded() { return false; }
    virtual void SystemShowRewardedInterstitial() { NotImplemented("ShowRewardedInterstitial"); }
    virtual void SystemDestroyRewardedInterstitial() { NotImplemented("DestroyRewardedInterstitial"); }
    virtual void SystemCreateRewardedInterstitial() { NotImplemented("CreateRewardedInterstitial"); }

    virtual bool HasAppOpenFormat() { return false; }
    virtual bool IsAppOpenAdLoaded() { return false; }
    virtual void SystemShowAppOpenAd() { NotImplemented("ShowAppOpenAd"); }
    virtual void SystemDestroyAppOpenAd() { NotImplemented("DestroyAppOpenAd"); }
    virtual void SystemCreateAppOpenAd() { NotImplemented("CreateAppOpenAd"); }

    virtual bool HasConsentFlow() { return false; }
    virtual void UpdateConsentInfo() { NotImplemented("UpdateConsentInfo"); }
    virtual void ShowConsentForm() { NotImplemented("ShowConsentForm"); }
    virtual void ManualConsentFormToInitialize() { NotImplemented("ManualConsentFormToInitialize"); }

    bool IsSDKInitialized() const { return m_isSDKInitialized; }
    // The banner's share of the screen height: dpi / 160 × GetDP() / screen height in pixels.
    float GetBannerHeight();

  private:
    void NotImplemented(const char* operation) const;

    bool m_isSDKInitialized = false;
};

}  // namespace Quenzibo
