/*
 * Connects the parents' panel to its popup and buttons, and keeps its actions locked while the
 * popup is closed. Awake wires the buttons and listens for the popup opening; Opened then closes
 * it again unless the parental gate is granting access at that moment. Link actions end in
 * OpenURL, which checks that the popup is open, and the rating action makes the same check. A
 * language change leads, after a delay, to a new layout pass.
 */
#include "services/parental/ParentalPanel.hpp"

#include <algorithm>
#include <functional>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "services/localization/Localization.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/popups/Popup.hpp"
#include "services/rate/RateNativo.hpp"

namespace Quenzibo {

namespace {
// A link button opens its address; one without an address is hidden.
void WireLink(engine::Button* button, const std::string& url, ParentalPanel* panel,
              std::function<void()> open) {
    if (!button) return;
    // Decided once, when Awake runs: an address filled in later neither shows the button nor
    // connects it.
    button->gameObject()->SetActive(!url.empty());
    if (!url.empty()) button->onClick.Add(panel, std::move(open));
}
}  // namespace

void ParentalPanel::Awake() {
    WireLink(moreGamesButton.get(), URL_MORE_Android, this, [this] { ClickMoreGames(); });
    if (auto* button = closeButton.get())
        button->onClick.Add(this, [this] {
            if (auto* p = popup.get()) p->Close();
        });
    // The shorter list sets the limit: with two buttons and four addresses, only the first two
    // networks are wired.
    for (int i = 0; i < static_cast<int>(std::min(socialMediaButtons.size(), RRSS_URL.size())); ++i)
        WireLink(socialMediaButtons[i].get(), RRSS_URL[i], this,
                 [this, i] { OpenRRSS(static_cast<SocialMediaNetwork>(i)); });
    if (auto* root = contentSizeFitter.get()) {
        // Inner fitters first, so the ones that contain them measure their final sizes.
        auto found = root->gameObject()->GetComponentsInChildren<engine::ContentSizeFitter>(true);
        // The search lists parents before children, so root, row, label is stored as label, row,
        // root.
        allContentSizeFitters.assign(found.rbegin(), found.rend());
    }
    if (auto* p = popup.get()) p->OnOpen.Add(this, &ParentalPanel::Opened);
}

void ParentalPanel::Start() {
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &ParentalPanel::LanguageChanged);
}

void ParentalPanel::OnDestroy() {
    // Looked up afresh, as the service may already be gone when the scene is torn down.
    if (auto* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &ParentalPanel::LanguageChanged);
}

// Runs from the popup's OnOpen, so the popup must be opened from within a gate action, while
// IsGranting holds.
void ParentalPanel::Opened() {
    if (!AgeVerification::IsGranting()) {
        engine::Log::Warning("[ParentalPanel] Opened without passing the parental gate: closed at once");
        popup->Close();
        return;
    }
    RefreshLayout();
}

// The new language's texts may change the sizes; they are laid out a second later.
void ParentalPanel::LanguageChanged() {
    Invoke("RefreshLayout", 1, [this] { RefreshLayout(); });
}

void ParentalPanel::RefreshLayout() {
    for (auto& fitter : allContentSizeFitters)
        if (auto* f = fitter.get()) f->SetLayoutVertical();
}

// A missing popup counts as closed, so the actions stay locked when nothing is wired.
bool ParentalPanel::IsOpen() const {
    auto* p = popup.get();
    if (p && p->isOpen()) return true;
    engine::Log::Warning("[ParentalPanel] The panel is not open: the adult action stays locked");
    return false;
}

void ParentalPanel::OpenURL(const std::string& url) {
    if (!IsOpen()) return;
    TW_CHECK_WARN(!url.empty(), "[ParentalPanel.OpenURL] No address is set for this link");
    // Without an ads manager the link still opens.
    if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
    if (!engine::Application::OpenURL(url))
        engine::Log::Error("[ParentalPanel.OpenURL] The address could not be opened: " + url);
}

void ParentalPanel::ClickMoreGames() {
    OpenURL(URL_MORE_Android);
}

void ParentalPanel::OpenRRSS(SocialMediaNetwork network) {
    int n = static_cast<int>(network);
    // An enum class can hold a value outside its names through a cast; 4 would read past the four
    // addresses.
    if (n < 0 || n >= static_cast<int>(RRSS_URL.size())) {
        engine::Log::Error("[ParentalPanel.OpenRRSS] No social page " + std::to_string(n));
        return;
    }
    OpenURL(RRSS_URL[n]);
}

void ParentalPanel::OpenPlimsy() {
    OpenURL(URL_PLIMSY);
}

void ParentalPanel::OpenPrivacy() {
    OpenURL(URL_PRIVACY);
}

void ParentalPanel::ClickRateApp() {
    if (IsOpen()) RateNativo::RateFromApp("ParentalPanel.ClickRateApp");
}

}  // namespace Quenzibo
