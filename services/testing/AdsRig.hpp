// Test helper: the ads service on an object of the caller's scene, every format served by a scripted
// adapter, without the no-ads phase and with a one-second gap between full-screen ads, so that an
// interstitial can show from the second second of a run.
#pragma once
#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

namespace Quenzibo::test {

struct AdsRig {
    AdsManager* ads = nullptr;
    ScriptedAdsNetwork* network = nullptr;

    // Inside a scene build.
    void Add(engine::GameObject* go) {
        network = go->AddComponent<ScriptedAdsNetwork>();
        ads = go->AddComponent<AdsManager>();
        ads->m_avoidNoAdsPhaseForTest = true;
        for (auto& slot : ads->m_worldWideAdsNetworks) slot = network;
    }
    // The service started with its SDK ready and an interstitial loaded, past the gap.
    void LoadInterstitial(engine::test::Harness& h) {
        ads->StartInitialization();
        network->OnSDKInitializedEvent();
        h.StepSeconds(1.1f);
        network->adLoaded[static_cast<std::size_t>(AdFormat::INTERSTITIAL)] = true;
        ads->interstitial().OnLoadedEvent(Info());
        network->Take();
    }
    static AdCallbackInfo Info() { return {"SCRIPTED", "unit", ""}; }
    // The adapter reports the shown interstitial closed, or its show failed.
    void CloseInterstitial() { ads->interstitial().OnClosedEvent(Info()); }
    void FailInterstitialShow() { ads->interstitial().OnShowFailedEvent({"SCRIPTED", "unit", "no fill"}); }
};

}  // namespace Quenzibo::test
