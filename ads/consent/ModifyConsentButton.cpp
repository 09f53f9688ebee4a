/*
 * Shows the button either at start, when consent already allows changing the choice, or later
 * through the pass event, and keeps it hidden in between. Both paths end in Enable, which binds
 * the click that reopens the form.
 */
#include "ads/consent/ModifyConsentButton.hpp"

#include "ads/consent/ConsentManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"

namespace Quenzibo {

void ModifyConsentButton::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
}

void ModifyConsentButton::Start() {
    auto* consent = ConsentManager::Instance();
    if (consent && consent->isConsentFormModificationEnabled()) return Enable();
    gameObject()->SetActive(false);
    if (consent)
        consent->OnInitializationPass.Add(this, &ModifyConsentButton::ConsentPassed);
    else
        engine::Log::Warning("[ModifyConsentButton.Start] No consent service: the button stays hidden");
}

void ModifyConsentButton::ConsentPassed() {
    auto* consent = ConsentManager::Instance();
    if (!consent) return;
    consent->OnInitializationPass.Remove(this, &ModifyConsentButton::ConsentPassed);
    if (consent->isConsentFormModificationEnabled()) Enable();
}

void ModifyConsentButton::Enable() {
    gameObject()->SetActive(true);
    // However often this runs, the click handler is added once, so one click makes one request for
    // the form.
    if (enabled_) return;
    enabled_ = true;
    if (auto* button = _button.get())
        button->onClick.Add(this, [] {
            if (auto* consent = ConsentManager::Instance()) consent->ShowConsentForm();
        });
}

void ModifyConsentButton::OnDestroy() {
    // Dropped here too, for a button destroyed before the step passes.
    if (auto* consent = ConsentManager::Instance())
        consent->OnInitializationPass.Remove(this, &ModifyConsentButton::ConsentPassed);
}

}  // namespace Quenzibo
