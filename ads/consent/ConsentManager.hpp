// The consent service: before any ad is requested it runs the consent platform's step through one
// adapter (is a consent needed, and if so the consent form) and passes or fails with the result. It
// holds the two flags every ad request depends on (child-directed treatment, a user under the
// data-protection rules), can hold the first form back for the start-up scene, and hands the outcome
// to the analytics consent settings when it passes.
#pragma once
#include "ads/core/AdsNetwork.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/init/SingletonInitializableSystem.hpp"

namespace Quenzibo {

class ConsentManager : public SingletonInitializableSystem<ConsentManager> {
  public:
    // Scene values.
    engine::Handle<AdsNetwork> m_adsNetwork;  // the adapter that runs the consent flow
    bool m_manualConsentShow = false;         // the first form waits for ManualConsentFormToInitialize
    bool m_tagForChildDirectedTreatment = false;

    bool manualConsentShow() const { return m_manualConsentShow; }
    bool allowToShowConsentForm() const { return m_allowToShowConsentForm; }
    bool tagForChildDirectedTreatment() const { return m_tagForChildDirectedTreatment; }
    bool isUserUnderGDPR() const { return m_userUnderGDPR; }
    bool isConsentFormModificationEnabled() const { return m_isConsentFormModificationEnabled; }

    // Releases the first consent form (the start-up scene calls it).
    void ManualConsentFormToInitialize();
    // Opens the form again on demand (the privacy options).
    void ShowConsentForm();

    // From the adapter.
    void ConsentProcessEnd(bool success);
    void SetUserUnderGDPR(bool userUnderGDPR) { m_userUnderGDPR = userUnderGDPR; }
    void SetConsentFormModificationEnabled() { m_isConsentFormModificationEnabled = m_userUnderGDPR; }

    // What the analytics service may store and use after the consent step, from the stored choice.
    AnalyticsConsent Outcome() const;

  protected:
    void Initialize() override;

  private:
    bool m_allowToShowConsentForm = false;
    bool m_userUnderGDPR = false;
    bool m_isConsentFormModificationEnabled = false;
};

}  // namespace Quenzibo
