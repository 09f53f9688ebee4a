// Test helper: the ads service on the mobile-ads adapter over the SDK stand-in, with the consent
// service beside it (and the analytics service whose consent settings it sets), as the app has them,
// on a device profile whose answers come quickly unless the test's profile says otherwise.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "ads/admob/AdmobAdsNetwork.hpp"
#include "ads/consent/ConsentManager.hpp"
#include "ads/core/AdsManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::test {

struct AdmobScene {
    struct Setup {
        std::string profile = "{}";  // the "mobileAds" section's fields, merged over quick defaults
        std::string device = "{}";   // the "device" section
        bool childDirected = true;
        bool manualConsentShow = false;
        bool startConsent = false;  // the consent service starts on its own
        std::function<void(AdsManager&, AdmobAdsNetwork&)> configure = {};
    };

    AdsManager* ads = nullptr;
    AdmobAdsNetwork* admob = nullptr;
    ConsentManager* consent = nullptr;
    FirebaseManager* firebase = nullptr;

    AdmobScene(engine::test::Harness& h, const Setup& setup) {
        auto section = engine::Json::parse(R"({"initSeconds": 0.5, "loadSeconds": 1, "adSeconds": 5,
            "closeButtonSeconds": 2, "rewardSeconds": 4, "consent": {"updateSeconds": 0.2, "formLoadSeconds": 0.2}})");
        section.merge_patch(engine::Json::parse(setup.profile));
        sdk::Platform::Start(sdk::test::TestProfile(
            R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0}, "device": )" + setup.device +
            R"(, "mobileAds": )" + section.dump() + "}"));
        h.BuildScene([&] {
            firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
            auto* go = engine::GameObject::Create("AdsManager");
            admob = go->AddComponent<AdmobAdsNetwork>();
            admob->m_ids_android = AdmobAdsNetwork::AdmobIds::FromJson(engine::Json::parse(R"({
                "banner": {"high": "banner-high", "medium": "banner-medium", "normal": "banner-normal"},
                "interstitial": {"high": "inter-high", "medium": "inter-medium", "normal": "inter-normal"},
                "rewarded": "rewarded", "rewardedInterstitial": "rewarded-inter", "appOpenAd": "app-open"})"));
            admob->m_testAdroidIDs = AdmobAdsNetwork::AdmobIds::FromJson(engine::Json::parse(
                R"({"interstitial": {"high": "test-inter", "medium": "test-inter", "normal": "test-inter"}})"));
            ads = go->AddComponent<AdsManager>();
            for (auto& slot : ads->m_worldWideAdsNetworks) slot = admob;
            consent = engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
            consent->m_adsNetwork = admob;
            consent->m_tagForChildDirectedTreatment = setup.childDirected;
            consent->m_manualConsentShow = setup.manualConsentShow;
            consent->_initializeOnStart = setup.startConsent;
            if (setup.configure) setup.configure(*ads, *admob);
        });
        h.Step();
    }
};

}  // namespace Quenzibo::test
