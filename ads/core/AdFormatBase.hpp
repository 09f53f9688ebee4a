// One ad format's state (requested, loaded, showing) and its traffic with the adapter: loads pass
// through the ads service's one-at-a-time request queue and failed loads are retried after 2^min(n, 6)
// seconds of real time; the format raises its events to the rest of the app. A failed show clears the
// show and is announced with OnShowFailed, so whoever waits for OnClosed can go on (WaitForShowEnd).
#pragma once
#include <string>

#include "ads/core/AdCallbackInfo.hpp"
#include "ads/core/AdFormat.hpp"
#include "ads/core/AdReward.hpp"
#include "ads/core/AdsNetwork.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace Quenzibo {

class AdsManager;

class AdFormatBase {
  public:
    AdFormatBase(AdFormat _format, AdsManager& manager);
    virtual ~AdFormatBase() = default;
    AdFormatBase(const AdFormatBase&) = delete;
    AdFormatBase& operator=(const AdFormatBase&) = delete;

    const AdFormat format;
    // The adapter that serves this format; none: the format is not used.
    engine::Handle<AdsNetwork> adsNetwork;

    bool isUsingFormat() const { return static_cast<bool>(adsNetwork); }
    bool showing() const { return showing_; }
    bool loaded() const { return loaded_; }
    bool requested() const { return requested_; }
    float lastTimeRequested() const { return lastTimeRequested_; }
    float retryDelay() const { return retryDelay_; }
    int retryAttemps() const { return retryAttemps_; }

    bool HasFormat();
    // Asks for a load unless one is outstanding, an ad is showing or the adapter holds a loaded ad.
    void UpdateRequest();
    // Shows the adapter's loaded ad; false when the SDK is not ready or no ad is loaded.
    bool Show();
    // Forgets the ad's state without a callback (the ads service's banner destroy, the app-open refresh).
    void ClearFlags();
    // Has the adapter destroy its ad of this format.
    void DestroyAd();
    // Ends once no ad of this format is showing: at once when none is, else when it closes or its show
    // fails (or the ads service is gone).
    [[nodiscard]] engine::Routine WaitForShowEnd();

    engine::Event<> OnLoaded;
    engine::Event<> OnLoadFailed;
    engine::Event<> OnShown;
    engine::Event<> OnClosed;
    engine::Event<> OnClicked;
    engine::Event<> OnImpression;
    // A show that began ended without the ad on screen: no OnClosed follows.
    engine::Event<> OnShowFailed;

    // Adapter callbacks, on the main thread.
    void OnLoadedEvent(const AdCallbackInfo& info);
    void OnLoadFailedEvent(const AdCallbackInfo& info);
    void OnShowEvent(const AdCallbackInfo& info);
    void OnShowFailedEvent(const AdCallbackInfo& info);
    void OnImpressionEvent(const AdCallbackInfo& info);
    void OnClosedEvent(const AdCallbackInfo& info);
    void OnClickEvent(const AdCallbackInfo& info);

  protected:
    virtual bool HasFormat(AdsNetwork& network) = 0;
    virtual bool IsLoaded(AdsNetwork& network) = 0;
    virtual void Show(AdsNetwork& network) = 0;
    virtual void Create(AdsNetwork& network) = 0;
    virtual void Destroy(AdsNetwork& network) = 0;

    // Logs through the ads service with this format as context, also to the engine log.
    void Log(const std::string& text) const;
    // A callback's log line: "[INTERSTITIAL.OnLoadedEvent]" and the context.
    std::string Line(const char* callback, const AdCallbackInfo& info) const;
    // The two rewarded formats hand an earned reward to the ads service.
    void EarnReward(const AdCallbackInfo& info, const AdReward& reward);
    const char* name() const { return AdFormatName(format); }
    AdsManager& manager_;

  private:
    // The queued load: creates the ad only while this format still wants one; answers whether it did.
    bool RunQueuedRequest();
    void EndShowWithoutClose();
    engine::Routine RetryLoad(float delay);

    bool showing_ = false;
    bool loaded_ = false;
    bool requested_ = false;
    float lastTimeRequested_ = 0;
    float retryDelay_ = 2;
    int retryAttemps_ = 0;
};

}  // namespace Quenzibo
