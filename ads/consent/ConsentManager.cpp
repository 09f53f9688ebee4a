/*
 * Starts the consent step on the configured adapter and turns its result into this service's pass
 * or failure. Initialize only begins the step; the adapter ends it through ConsentProcessEnd.
 */
#include "ads/consent/ConsentManager.hpp"

#include "engine/core/Log.hpp"
#include "sdk/ConsentInformation.hpp"

namespace Quenzibo {

void ConsentManager::Initialize() {
    auto* network = m_adsNetwork.get();
    if (!network || !network->HasConsentFlow()) {
        engine::Log::Error("[ConsentManager.Initialize] No ads network with a consent flow is set");
        InitializationFail();
        return;
    }
    network->UpdateConsentInfo();
}

void ConsentManager::ManualConsentFormToInitialize() {
    engine::Log::Info("[ConsentManager] Manual Consent Initialization");
    // Set before the adapter is called, so allowToShowConsentForm() already answers true during
    // that call.
    m_allowToShowConsentForm = true;
    if (auto* network = m_adsNetwork.get()) network->ManualConsentFormToInitialize();
}

void ConsentManager::ShowConsentForm() {
    if (auto* network = m_adsNetwork.get()) network->ShowConsentForm();
}

void ConsentManager::ConsentProcessEnd(bool success) {
    if (!success) {
        InitializationFail();
        return;
    }
    // Consent is handed over before the pass is announced, so whatever waits for the pass finds it
    // set. Without an analytics service the step still passes.
    if (auto* analytics = FirebaseManager::Instance()) analytics->SetConsent(Outcome());
    InitializationPass();
}

AnalyticsConsent ConsentManager::Outcome() const {
    AnalyticsConsent consent;
    consent.childDirected = m_tagForChildDirectedTreatment;
    if (!m_userUnderGDPR) {
        consent.analyticsStorage = consent.adStorage = consent.adUserData = consent.adPersonalization = true;
        return consent;
    }
    // Purposes of the transparency framework: 1 store information on the device, 3 and 4 personalised
    // ads, 7 measure ad performance, 8 measure content performance.
    const std::string purposes = sdk::ConsentInformation::PurposeConsents();
    // Purpose n is character n - 1, and a purpose beyond the end counts as refused. "1011" grants
    // 1, 3 and 4: ad storage and personalization are allowed, ad user data and analytics storage
    // are not.
    auto granted = [&](std::size_t purpose) {
        return purposes.size() >= purpose && purposes[purpose - 1] == '1';
    };
    consent.adStorage = granted(1);
    consent.adPersonalization = granted(1) && granted(3) && granted(4);
    consent.adUserData = granted(1) && granted(7);
    consent.analyticsStorage = granted(1) && granted(8);
    return consent;
}

}  // namespace Quenzibo
