/*
 * Loads, shows and destroys ads through the SDK and turns its callbacks into events of the ad
 * formats. InitializeSDK applies the request configuration and then starts the SDK; the
 * SystemCreate methods ask for ads, and a full-screen load comes back through FullScreenLoaded,
 * which fills the slot and wires the ad's events. Banners take their own path, since the view
 * exists before its load is answered. Ad callbacks go on through OnMainThread, so a format hears
 * of them in the SDK's update step. Consent is a separate chain: UpdateConsentInfo,
 * ConsentInfoUpdated, ConsentFormLoaded and ShowFirstConsentForm, with ConsentProcessEnd called at
 * whichever step settles the matter.
 */
#include "ads/admob/AdmobAdsNetwork.hpp"

#include "ads/consent/ConsentManager.hpp"
#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "sdk/ConsentInformation.hpp"
#include "sdk/MobileAds.hpp"

namespace Quenzibo {
namespace {
// A snapshot taken anew for each request and for the SDK's start, so a changed consent answer
// reaches the next load without any update here.
struct ConsentFlags {
    bool childDirected;
    bool underGDPR;
};
// The consent service's flags; without the service the ads are treated as child-directed, the safe
// side for an app of children.
ConsentFlags Flags() {
    if (auto* consent = ConsentManager::Instance())
        return {consent->tagForChildDirectedTreatment(), consent->isUserUnderGDPR()};
    engine::Log::Error("[AdmobAdsNetwork] No consent service: ads are requested as child-directed");
    // With underGDPR false, InitializeSDK leaves the under-age tag unset when there is no service.
    return {true, false};
}
// Gives True or False, never Unspecified; a caller that wants a tag left unspecified must skip the
// assignment, as InitializeSDK does.
sdk::RequestConfiguration::Tag Tag(bool value) {
    return value ? sdk::RequestConfiguration::Tag::True : sdk::RequestConfiguration::Tag::False;
}
std::string Text(const engine::Json& json, const char* key) {
    return engine::JsonValue<std::string>(json, key, "");
}
AdmobAdsNetwork::PhasesAdIds Phases(const engine::Json& json) {
    return {Text(json, "high"), Text(json, "medium"), Text(json, "normal")};
}
}  // namespace

AdmobAdsNetwork::AdmobIds AdmobAdsNetwork::AdmobIds::FromJson(const engine::Json& json) {
    // The key is looked up only after the object and contains checks, and an absent section
    // becomes an empty Json for Phases to read.
    auto section = [&](const char* key) {
        return json.is_object() && json.contains(key) ? json[key] : engine::Json();
    };
    // Positional initialisation: the values must stay in the member order of AdmobIds. Most
    // members are plain strings, so two swapped entries would still compile and send the wrong
    // unit ids.
    return {Text(json, "appId"),    Phases(section("banner")),          Phases(section("interstitial")),
            Text(json, "rewarded"), Text(json, "rewardedInterstitial"), Text(json, "appOpenAd"),
            Text(json, "native")};
}

// Looked up at each call and not cached; the result can be null, which callers check before use.
AdsManager* AdmobAdsNetwork::manager() const {
    return GetComponent<AdsManager>();
}

// Callers test the result for null and drop the event in that case.
AdFormatBase* AdmobAdsNetwork::formatOf(AdFormat format) const {
    auto* ads = manager();
    TW_CHECK(ads, "[AdmobAdsNetwork] No ads service on " + gameObject()->name(), nullptr);
    return ads->adFormat(format);
}

// The action receives the adapter as an argument, so it needs no `this` of its own. Whatever else
// it uses must be captured by value, because the references an SDK event passes in may be gone
// when the action runs.
void AdmobAdsNetwork::OnMainThread(std::function<void(AdmobAdsNetwork&)> action) {
    engine::Handle<AdmobAdsNetwork> self(this);
    sdk::MobileAds::ExecuteInUpdate([self, action = std::move(action)] {
        if (auto* adapter = self.get()) action(*adapter);
    });
}

AdCallbackInfo AdmobAdsNetwork::Info(const std::string& responseId, const std::string& error) const {
    return {NetworkName(), responseId, error};
}

void AdmobAdsNetwork::InitializeSDK() {
    sdk::MobileAds::SetiOSAppPauseOnBackground(true);
    if (auto* ads = manager()) ads->Log("[" + NetworkName() + "] Initializing...", AdFormat::NONE, true);
    auto flags = Flags();
    sdk::RequestConfiguration config;
    // The configuration is complete and set before Initialize is called, so the SDK starts with
    // the child-protection tags already in force.
    config.tagForChildDirectedTreatment = Tag(flags.childDirected);
    config.maxAdContentRating = sdk::RequestConfiguration::MaxAdContentRating::G;
    // Outside the GDPR the tag stays Unspecified. For a user under it who is not child-directed
    // the tag is explicitly False, which is a different answer.
    if (flags.underGDPR) config.tagForUnderAgeOfConsent = Tag(flags.childDirected);
    sdk::MobileAds::SetRequestConfiguration(config);
    engine::Handle<AdmobAdsNetwork> self(this);
    // The completion counts as success whatever it carries.
    sdk::MobileAds::Initialize([self](const sdk::InitializationStatus&) {
        // Two handles guard two waits: this one covers the time until the SDK answers, the one
        // inside OnMainThread the time until the queued action runs.
        if (auto* adapter = self.get())
            adapter->OnMainThread([](AdmobAdsNetwork& a) {
                if (auto* ads = a.manager())
                    ads->Log("[" + a.NetworkName() + "] Initialization SUCCESS. Version " +
                                 sdk::MobileAds::Version(),
                             AdFormat::NONE, true);
                a.OnSDKInitializedEvent();
            });
    });
}

// Child-directed with a collapsible Top banner gives npa=1 and collapsible=top. Positions other
// than Top and Bottom, such as TopLeft or Center, get no collapsible extra even when it is asked
// for.
sdk::AdRequest AdmobAdsNetwork::BuildRequest(bool collapsible) const {
    sdk::AdRequest request;
    if (Flags().childDirected) request.extras["npa"] = "1";
    if (collapsible && m_bannerPosition == sdk::AdPosition::Bottom) request.extras["collapsible"] = "bottom";
    if (collapsible && m_bannerPosition == sdk::AdPosition::Top) request.extras["collapsible"] = "top";
    return request;
}

// Falls back to the normal unit for any phase but the high and medium ones, and also when there is
// no ads service.
std::string AdmobAdsNetwork::PhaseUnit(const PhasesAdIds& ids) const {
    auto* ads = manager();
    AdPhase phase = ads ? ads->CurrentAdPhase() : AdPhase::NORMAL_CPM;
    return phase == AdPhase::HIGH_CPM ? ids.high : phase == AdPhase::MEDIUM_CPM ? ids.medium : ids.normal;
}

void AdmobAdsNetwork::DestroyAllAdFormats() {
    SystemDestroyBanner();
    SystemDestroyInterstitial();
    SystemDestroyRewarded();
    SystemDestroyRewardedInterstitial();
    SystemDestroyAppOpenAd();
}

// The || binds before the ?:, so an adaptive banner is 90 on phones too; a standard one is 90 on
// tablets and 50 elsewhere. The conditions are those by which SystemCreateBanner picks the ad
// size, so change both together.
int AdmobAdsNetwork::GetDP() {
    return m_bannerSize == BannerSize::ADAPTIVE || AdsManager::IsTablet() ? 90 : 50;
}

void AdmobAdsNetwork::SystemShowBanner() {
    if (m_bannerAd) m_bannerAd->Show();
}

void AdmobAdsNetwork::SystemHideBanner() {
    if (m_bannerAd) m_bannerAd->Hide();
}

// Unlike DestroyFullScreen this keeps the pointer, which is why IsBannerAdLoaded also asks the
// view whether it is destroyed.
void AdmobAdsNetwork::SystemDestroyBanner() {
    if (m_bannerAd) m_bannerAd->Destroy();
}

void AdmobAdsNetwork::SystemCreateBanner() {
    sdk::AdSize size = m_bannerSize == BannerSize::ADAPTIVE ? sdk::AdSize::AnchoredAdaptiveFullWidth()
                       : AdsManager::IsTablet()             ? sdk::AdSize::Leaderboard()
                                                            : sdk::AdSize::Banner();
    if (m_bannerAd) m_bannerAd->Destroy();  // never two banners on screen
    // The member must be assigned before WireBanner runs, because that method takes its weak
    // pointer from m_bannerAd and not from its argument. The unit is that of the phase at this
    // moment; a later phase change needs a new banner.
    m_bannerAd = sdk::BannerView::Create(PhaseUnit(m_ids_current.banner), size, m_bannerPosition);
    WireBanner(*m_bannerAd);
    auto* ads = manager();
    // Loading comes after the wiring, so that the answer finds its handlers in place. Without an
    // ads service the request is an ordinary, non-collapsible one.
    m_bannerAd->LoadAd(BuildRequest(ads && ads->currentBanner() == BannerType::COLLAPSIBLE));
}

void AdmobAdsNetwork::WireBanner(sdk::BannerView& banner) {
    // The banner reports carry no unit; its opened and closed events concern the page a tap opens.
    auto report = [this](auto callback) {
        // `callback` is a pointer to a member of AdFormatBase. The outer lambda is what the SDK
        // calls; the inner one runs later and looks the format up only then, so no format pointer
        // is kept across the wait.
        return [this, callback] {
            OnMainThread([callback](AdmobAdsNetwork& a) {
                if (auto* format = a.formatOf(AdFormat::BANNER)) (format->*callback)(a.Info(""));
            });
        };
    };
    banner.OnBannerAdLoaded.Add(this, report(&AdFormatBase::OnLoadedEvent));
    banner.OnBannerAdLoadFailed.Add(this, [this](const sdk::AdError& error) {
        OnMainThread([message = error.message](AdmobAdsNetwork& a) {
            if (auto* format = a.formatOf(AdFormat::BANNER)) format->OnLoadFailedEvent(a.Info("", message));
        });
    });
    banner.OnAdFullScreenContentOpened.Add(this, report(&AdFormatBase::OnShowEvent));
    banner.OnAdImpressionRecorded.Add(this, report(&AdFormatBase::OnImpressionEvent));
    banner.OnAdFullScreenContentClosed.Add(this, report(&AdFormatBase::OnClosedEvent));
    banner.OnAdClicked.Add(this, report(&AdFormatBase::OnClickEvent));
    // A shared pointer held by the banner's own handler would keep the banner alive through
    // itself. If the view is gone when a payment arrives, the revenue is still reported, with an
    // empty response.
    std::weak_ptr<sdk::BannerView> weak = m_bannerAd;
    banner.OnAdPaid.Add(this, [this, weak](const sdk::AdValue& value) {
        auto view = weak.lock();
        auto response = view ? view->GetResponseInfo() : sdk::ResponseInfo{};
        OnMainThread([response, value](AdmobAdsNetwork& a) { a.Paid(AdFormat::BANNER, response, value); });
    });
}

// Returns a reference, so FullScreenLoaded can both clear and refill the member. Formats without a
// case share the interstitial's slot, so pass only full-screen formats.
AdmobAdsNetwork::AdPointer& AdmobAdsNetwork::slot(AdFormat format) {
    switch (format) {
        case AdFormat::REWARDED:
            return m_rewardedAd;
        case AdFormat::REWARDED_INTERSTITIAL:
            return m_rewardedInterstitialAd;
        case AdFormat::APP_OPEN:
            return m_appOpenAd;
        default:
            return m_interstitialAd;
    }
}

// The interstitial takes its unit from the current ad phase, while the three full-screen formats
// below have one fixed unit each. The format chooses the slot and the kind chooses what the SDK
// loads, so the two must match.
void AdmobAdsNetwork::SystemCreateInterstitial() {
    CreateFullScreen(AdFormat::INTERSTITIAL, sdk::FullScreenAd::Kind::Interstitial,
                     PhaseUnit(m_ids_current.interstitial));
}

void AdmobAdsNetwork::SystemCreateRewarded() {
    CreateFullScreen(AdFormat::REWARDED, sdk::FullScreenAd::Kind::Rewarded, m_ids_current.rewarded);
}

void AdmobAdsNetwork::SystemCreateRewardedInterstitial() {
    CreateFullScreen(AdFormat::REWARDED_INTERSTITIAL, sdk::FullScreenAd::Kind::RewardedInterstitial,
                     m_ids_current.rewardedInterstitial);
}

void AdmobAdsNetwork::SystemCreateAppOpenAd() {
    CreateFullScreen(AdFormat::APP_OPEN, sdk::FullScreenAd::Kind::AppOpen, m_ids_current.appOpenAd);
}

void AdmobAdsNetwork::CreateFullScreen(AdFormat format, sdk::FullScreenAd::Kind kind,
                                       const std::string& unitId) {
    engine::Handle<AdmobAdsNetwork> self(this);
    // The ad now in the slot is left alone until the answer arrives. The queued lambda holds the
    // new ad's shared pointer, which keeps it alive until FullScreenLoaded takes it over.
    sdk::FullScreenAd::Load(kind, unitId, BuildRequest(false), [self, format](AdPointer ad, auto error) {
        if (auto* adapter = self.get())
            adapter->OnMainThread(
                [format, ad, error](AdmobAdsNetwork& a) { a.FullScreenLoaded(format, ad, error); });
    });
}

void AdmobAdsNetwork::FullScreenLoaded(AdFormat format, AdPointer ad, std::optional<sdk::AdError> error) {
    auto* target = formatOf(format);
    if (!target) return;
    // A failed load leaves the slot untouched, so an earlier ad still there stays usable. An
    // answer with neither ad nor error counts as a failure with the text "no ad".
    if (error || !ad) return target->OnLoadFailedEvent(Info("", error ? error->message : "no ad"));
    // The old ad is destroyed before its pointer is overwritten, and the new one is stored and
    // wired before OnLoadedEvent, so a listener that shows it at once finds it ready and its
    // events connected.
    DestroyFullScreen(slot(format));
    slot(format) = ad;
    Wire(format, *ad);
    target->OnLoadedEvent(Info(ad->GetResponseInfo().responseId));
}

void AdmobAdsNetwork::Wire(AdFormat format, sdk::FullScreenAd& ad) {
    // Copied now, so that late events still name this ad after the slot has been emptied or
    // refilled.
    const std::string responseId = ad.GetResponseInfo().responseId;
    auto report = [this, format, responseId](auto callback) {
        return [this, format, responseId, callback] {
            OnMainThread([format, responseId, callback](AdmobAdsNetwork& a) {
                if (auto* target = a.formatOf(format)) (target->*callback)(a.Info(responseId));
            });
        };
    };
    ad.OnAdFullScreenContentOpened.Add(this, report(&AdFormatBase::OnShowEvent));
    // Every format, the rewarded interstitial too, reports a failed show as a failed show.
    ad.OnAdFullScreenContentFailed.Add(this, [this, format, responseId](const sdk::AdError& error) {
        OnMainThread([format, responseId, message = error.message](AdmobAdsNetwork& a) {
            if (auto* target = a.formatOf(format)) target->OnShowFailedEvent(a.Info(responseId, message));
        });
    });
    ad.OnAdImpressionRecorded.Add(this, report(&AdFormatBase::OnImpressionEvent));
    ad.OnAdFullScreenContentClosed.Add(this, report(&AdFormatBase::OnClosedEvent));
    ad.OnAdClicked.Add(this, report(&AdFormatBase::OnClickEvent));
    // Keeps the whole response and not just its id, since Paid also reads the mediation adapter's
    // name from it.
    ad.OnAdPaid.Add(this, [this, format, response = ad.GetResponseInfo()](const sdk::AdValue& value) {
        OnMainThread([format, response, value](AdmobAdsNetwork& a) { a.Paid(format, response, value); });
    });
}

// Does nothing for an empty slot. Ads without a reward are shown plainly; the two rewarded kinds
// need a handler that knows which format earned the reward.
void AdmobAdsNetwork::ShowFullScreen(const AdPointer& ad) {
    if (!ad) return;
    if (!ad->rewarded()) return ad->Show();
    // Settled before the show by comparing with the slot: when the reward arrives, the slot may
    // already hold another ad.
    AdFormat format = ad == m_rewardedAd ? AdFormat::REWARDED : AdFormat::REWARDED_INTERSTITIAL;
    std::string responseId = ad->GetResponseInfo().responseId;
    engine::Handle<AdmobAdsNetwork> self(this);
    ad->Show([self, format, responseId](const sdk::Reward& reward) {
        if (!self) return;
        self->OnMainThread([format, responseId, reward](AdmobAdsNetwork& a) {
            AdReward earned{reward.type, reward.amount};
            auto* ads = a.manager();
            if (!ads) return;
            if (format == AdFormat::REWARDED)
                ads->rewarded().OnRewardEarnedEvent(a.Info(responseId), earned);
            else
                ads->rewardedInterstitial().OnRewardEarnedEvent(a.Info(responseId), earned);
        });
    });
}

// Takes the member by reference so that the reset empties the slot itself, after which CanShow is
// false. An empty slot is fine.
void AdmobAdsNetwork::DestroyFullScreen(AdPointer& ad) {
    if (ad) ad->Destroy();
    ad.reset();
}

void AdmobAdsNetwork::Paid(AdFormat format, const sdk::ResponseInfo& response, const sdk::AdValue& value) {
    auto* ads = manager();
    if (!ads) return;
    AdRevenueData data;
    data.platform = "Admob";
    data.currency = value.currencyCode;
    // Micros are millionths of the currency unit: 12345 becomes 0.012345. The division is done in
    // single precision and the result then widened, so it equals the nearest float and not the
    // nearest double.
    data.revenue = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    data.networkName = response.mediationAdapterClassName;
    data.unitId = response.responseId;
    data.type = AdFormatName(format);
    ads->AdOnPaidEvent(Info(response.responseId), data);
}

// Starts the consent chain; the result reaches the consent service through ConsentProcessEnd and
// not through a return value.
void AdmobAdsNetwork::UpdateConsentInfo() {
    auto* consent = ConsentManager::Instance();
    TW_CHECK(consent, "[AdmobAdsNetwork.UpdateConsentInfo] No consent service");
    engine::Handle<AdmobAdsNetwork> self(this);
    sdk::ConsentInformation::Update(
        {consent->tagForChildDirectedTreatment()}, [self](std::optional<sdk::FormError> error) {
            if (self) self->OnMainThread([error](AdmobAdsNetwork& a) { a.ConsentInfoUpdated(error); });
        });
}

void AdmobAdsNetwork::ConsentInfoUpdated(std::optional<sdk::FormError> error) {
    auto* consent = ConsentManager::Instance();
    // The service is fetched again after each wait, because it may have gone in the meantime.
    if (!consent) return;
    if (error) {
        auto code = std::to_string(error->code);
        engine::Log::Error("Error updating consent info. Error code: " + code +
                           ". Error msg:" + error->message);
        // A publisher's misconfiguration still lets the app go on and start its ads.
        engine::Log::Error(error->code == 3 ? "Error " + code + ": Publishers misconfig. Initialize Ad System"
                                            : "Error " + code + ": Unkown");
        // Ends the chain here: true for code 3, false for other errors, and no form is loaded in
        // either case.
        consent->ConsentProcessEnd(error->code == 3);
        return;
    }
    auto privacy = sdk::ConsentInformation::GetPrivacyOptionsRequirementStatus();
    engine::Log::Info(std::string("Consent info updated. PrivacyOptionsRequirementStatus = ") +
                      sdk::ConsentInformation::Name(privacy));
    // Flags reads this value back, so InitializeSDK sets the under-age tag by it if the SDK starts
    // afterwards.
    consent->SetUserUnderGDPR(privacy == sdk::ConsentInformation::PrivacyOptionsRequirementStatus::Required);
    engine::Handle<AdmobAdsNetwork> self(this);
    sdk::ConsentForm::Load(
        [self](std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
            if (self)
                self->OnMainThread([form, error](AdmobAdsNetwork& a) { a.ConsentFormLoaded(form, error); });
        });
}

namespace {
// An empty error logs nothing, so callers pass theirs on without a check.
void LogFormError(const std::optional<sdk::FormError>& error) {
    if (error)
        engine::Log::Error("Error loading consent form. Error code: " + std::to_string(error->code) +
                           ". Error msg:" + error->message);
}
}  // namespace

void AdmobAdsNetwork::ConsentFormLoaded(std::shared_ptr<sdk::ConsentForm> form,
                                        std::optional<sdk::FormError> error) {
    auto* consent = ConsentManager::Instance();
    if (!consent) return;
    // Done before the status is looked at, so it happens even when the form failed to load or is
    // not needed.
    consent->SetConsentFormModificationEnabled();
    LogFormError(error);
    auto status = sdk::ConsentInformation::GetConsentStatus();
    engine::Log::Info(std::string("[AdsManager] ConsentStatus = ") + sdk::ConsentInformation::Name(status));
    // No form has to be shown, so the loaded one is dropped and the SDK's own answer on requesting
    // ads decides the outcome.
    if (status == sdk::ConsentInformation::Status::NotRequired ||
        status == sdk::ConsentInformation::Status::Obtained)
        return consent->ConsentProcessEnd(sdk::ConsentInformation::CanRequestAds());
    m_consentForm = form;
    if (!m_consentForm) return consent->ConsentProcessEnd(false);  // needed, but it could not be loaded
    // Only manual showing without permission holds the form back. The process then stays open,
    // with the form in m_consentForm, until ManualConsentFormToInitialize is called.
    if (consent->manualConsentShow() && !consent->allowToShowConsentForm())
        return;  // held for the start-up scene
    ShowFirstConsentForm();
}

void AdmobAdsNetwork::ManualConsentFormToInitialize() {
    // Has no effect while no form is held, for instance before the load is answered;
    // ConsentFormLoaded then decides by itself.
    if (m_consentForm) ShowFirstConsentForm();
}

// Needs a non-null m_consentForm; both callers check it first.
void AdmobAdsNetwork::ShowFirstConsentForm() {
    // Released while already on screen (the start-up scene's call after an unheld form): it stays up.
    if (consentFormOnScreen_) return;
    consentFormOnScreen_ = true;
    engine::Handle<AdmobAdsNetwork> self(this);
    m_consentForm->Show([self](std::optional<sdk::FormError> error) {
        if (!self) return;
        self->OnMainThread([error](AdmobAdsNetwork& a) {
            // The flag and the form are cleared before the outcome is reported, so code run by
            // ConsentProcessEnd sees no form pending. An error means false, whatever CanRequestAds
            // would say.
            a.consentFormOnScreen_ = false;
            a.m_consentForm.reset();
            LogFormError(error);
            if (auto* consent = ConsentManager::Instance())
                consent->ConsentProcessEnd(!error && sdk::ConsentInformation::CanRequestAds());
        });
    });
}

void AdmobAdsNetwork::ShowConsentForm() {
    auto show = [](std::shared_ptr<sdk::ConsentForm> form) {
        // On demand the dismissal only reports an error; the service's status stays as it is.
        form->Show([](std::optional<sdk::FormError> error) { LogFormError(error); });
    };
    // The exchange empties m_consentForm, so a held form is used once and a later call loads a
    // fresh one. Neither path captures the adapter, so the callbacks need no handle.
    if (m_consentForm) return show(std::exchange(m_consentForm, nullptr));
    sdk::ConsentForm::Load(
        [show](std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
            LogFormError(error);
            if (form) show(form);
        });
}

}  // namespace Quenzibo
