// Test helpers: an ad-network adapter that records what it is asked and holds loaded ads only as the
// test says, and a scene with the ads service on it (every format served by that adapter), so tests
// drive the adapter's callbacks by hand.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/core/AdsManager.hpp"
#include "ads/core/AdsNetwork.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"

namespace Quenzibo::test {

class ScriptedAdsNetwork : public AdsNetwork {
  public:
    std::vector<std::string> calls;  // "Create INTERSTITIAL", "Show REWARDED", "InitializeSDK" ...
    std::array<bool, kAdFormatCount> adLoaded{};  // the adapter's own knowledge of a loaded ad
    std::array<bool, kAdFormatCount> offered{true, true, true, true, true};
    bool active = true;

    // The calls made since the last Take, and forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::string NetworkName() const override { return "SCRIPTED"; }
    bool IsSDKActive() const override { return active; }
    void SetIds() override { calls.push_back("SetIds"); }
    void SetTestIds() override { calls.push_back("SetTestIds"); }
    void InitializeSDK() override { calls.push_back("InitializeSDK"); }
    void DestroyAllAdFormats() override {}

    bool HasBannerFormat() override { return offered[0]; }
    bool IsBannerAdLoaded() override { return adLoaded[0]; }
    void SystemShowBanner() override { Note("Show", AdFormat::BANNER); }
    void SystemHideBanner() override { Note("Hide", AdFormat::BANNER); }
    void SystemDestroyBanner() override { Drop(AdFormat::BANNER); }
    void SystemCreateBanner() override { Note("Create", AdFormat::BANNER); }
    bool HasInterstitialFormat() override { return offered[1]; }
    bool IsInterstitialAdLoaded() override { return adLoaded[1]; }
    void SystemShowInterstitial() override { Note("Show", AdFormat::INTERSTITIAL); }
    void SystemDestroyInterstitial() override { Drop(AdFormat::INTERSTITIAL); }
    void SystemCreateInterstitial() override { Note("Create", AdFormat::INTERSTITIAL); }
    bool HasRewardedFormat() override { return offered[2]; }
    bool IsRewardedAdLoaded() override { return adLoaded[2]; }
    void SystemShowRewarded() override { Note("Show", AdFormat::REWARDED); }
    void SystemDestroyRewarded() override { Drop(AdFormat::REWARDED); }
    void SystemCreateRewarded() override { Note("Create", AdFormat::REWARDED); }
    bool HasRewardedInterstitialFormat() override { return offered[3]; }
    bool IsRewardedInterstitialAdLoaded() override { return adLoaded[3]; }
    void SystemShowRewardedInterstitial() override { Note("Show", AdFormat::REWARDED_INTERSTITIAL); }
    void SystemDestroyRewardedInterstitial() override { Drop(AdFormat::REWARDED_INTERSTITIAL); }
    void SystemCreateRewardedInterstitial() override { Note("Create", AdFormat::REWARDED_INTERSTITIAL); }
    bool HasAppOpenFormat() override { return offered[4]; }
    bool IsAppOpenAdLoaded() override { return adLoaded[4]; }
    void SystemShowAppOpenAd() override { Note("Show", AdFormat::APP_OPEN); }
    void SystemDestroyAppOpenAd() override { Drop(AdFormat::APP_OPEN); }
    void SystemCreateAppOpenAd() override { Note("Create", AdFormat::APP_OPEN); }

  private:
    void Note(const char* what, AdFormat format) {
        calls.push_back(std::string(what) + " " + AdFormatName(format));
    }
    void Drop(AdFormat format) {
        adLoaded[static_cast<std::size_t>(format)] = false;
        Note("Destroy", format);
    }
};

// The ads service on one object with a scripted adapter for every format, on a device profile.
struct AdsScene {
    AdsManager* ads = nullptr;
    ScriptedAdsNetwork* network = nullptr;
    engine::test::Harness& h;

    // `configure` sets the service's scene values before its creation step.
    explicit AdsScene(engine::test::Harness& harness, const std::function<void(AdsManager&)>& configure = {},
                      std::string_view profile = "{}")
        : h(harness) {
        sdk::Platform::Start(sdk::test::TestProfile(profile));
        h.BuildScene([&] {
            auto* go = engine::GameObject::Create("AdsManager");
            network = go->AddComponent<ScriptedAdsNetwork>();
            ads = go->AddComponent<AdsManager>();
            for (auto& slot : ads->m_worldWideAdsNetworks) slot = network;
            if (configure) configure(*ads);
        });
        h.Step();
        network->Take();
    }
    // Starts the service and lets its SDK report ready, so the four full-screen formats ask for loads.
    void StartReady() {
        ads->StartInitialization();
        network->OnSDKInitializedEvent();
        h.StepSeconds(1.1f);
    }
    AdCallbackInfo Info(const std::string& error = "") const { return {"SCRIPTED", "unit", error}; }
    // The adapter reports a loaded ad of `format`.
    void Loaded(AdFormatBase& format) {
        network->adLoaded[static_cast<std::size_t>(format.format)] = true;
        format.OnLoadedEvent(Info());
    }
};

}  // namespace Quenzibo::test
