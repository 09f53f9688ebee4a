// Stand-in of the ad-mediation SDK's single agent: metadata, integration check, start with an app key,
// one banner, one interstitial and one rewarded video at a time (load, ready test, show), pause and
// resume notices, and the event channels the SDK raises, all delivered on the main thread. Full-screen
// ads show as the same "Test ad" card a person can see and close; every call is one line of ads.jsonl.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.hpp"
#include "sdk/LevelPlayProfile.hpp"

namespace sdk {

enum class LevelPlayBannerSize { Standard, Large, Rectangle, Smart };
enum class LevelPlayBannerPosition { Top, Bottom };

struct LevelPlayAdInfo {
    std::string adUnit;  // "banner", "interstitial" or "rewarded_video"
    std::string instanceId;
    std::string instanceName;
};

struct LevelPlayError {
    int code = 0;
    std::string description;
};

struct LevelPlayPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct LevelPlayImpressionData {
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;
    std::string instanceId;
    std::string instanceName;
    std::string placement;
    std::string precision;
    std::optional<double> revenue;
};

class LevelPlay {
  public:
    static constexpr const char* kPluginVersion = "8.6.0-standin";

    // The SDK's event channels.
    struct Events {
        engine::Event<> OnSdkInitializationCompleted;
        engine::Event<const LevelPlayImpressionData&> OnImpressionDataReady;

        engine::Event<const LevelPlayAdInfo&> OnBannerAdLoaded;
        engine::Event<const LevelPlayError&> OnBannerAdLoadFailed;
        engine::Event<const LevelPlayAdInfo&> OnBannerAdClicked;
        engine::Event<const LevelPlayAdInfo&> OnBannerAdScreenPresented;
        engine::Event<const LevelPlayAdInfo&> OnBannerAdScreenDismissed;
        engine::Event<const LevelPlayAdInfo&> OnBannerAdLeftApplication;

        engine::Event<const LevelPlayAdInfo&> OnInterstitialAdReady;
        engine::Event<const LevelPlayError&> OnInterstitialAdLoadFailed;
        engine::Event<const LevelPlayAdInfo&> OnInterstitialAdOpened;
        engine::Event<const LevelPlayAdInfo&> OnInterstitialAdClicked;
        engine::Event<const LevelPlayAdInfo&> OnInterstitialAdShowSucceeded;
        engine::Event<const LevelPlayError&, const LevelPlayAdInfo&> OnInterstitialAdShowFailed;
        engine::Event<const LevelPlayAdInfo&> OnInterstitialAdClosed;

        engine::Event<const LevelPlayAdInfo&> OnRewardedVideoAdAvailable;
        engine::Event<> OnRewardedVideoAdUnavailable;
        engine::Event<const LevelPlayAdInfo&> OnRewardedVideoAdOpened;
        engine::Event<const LevelPlayError&, const LevelPlayAdInfo&> OnRewardedVideoAdShowFailed;
        engine::Event<const LevelPlayPlacement&, const LevelPlayAdInfo&> OnRewardedVideoAdRewarded;
        engine::Event<const LevelPlayPlacement&, const LevelPlayAdInfo&> OnRewardedVideoAdClicked;
        engine::Event<const LevelPlayAdInfo&> OnRewardedVideoAdClosed;
    };

    // Forgets every earlier start, call and subscription and takes the device's behaviour from
    // `profile` (the platform calls this when it starts).
    static void Start(const LevelPlayProfile& profile);
    static const LevelPlayProfile& profile();
    static Events& events();

    static void SetMetaData(const std::string& key, const std::string& value);
    static const std::map<std::string, std::string>& metaData();
    static void ValidateIntegration();
    static void Init(const std::string& appKey);
    static bool isInitialized();
    static std::string PluginVersion() { return kPluginVersion; }
    static void OnApplicationPause(bool paused);
    static bool applicationPaused();

    static void LoadBanner(LevelPlayBannerSize size, LevelPlayBannerPosition position);
    static void DisplayBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool bannerVisible();
    // A person taps the banner: its page opens over the app and closes after the profile's ad time.
    static void ClickBanner();

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();

    static void LoadRewardedVideo();
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
};

}  // namespace sdk
