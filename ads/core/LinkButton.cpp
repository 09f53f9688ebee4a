#include "ads/core/LinkButton.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "services/parental/AgeVerification.hpp"

namespace Quenzibo {

void LinkButton::Awake() {
    if (button) button->onClick.Add(this, [this] { Open(); });
}

void LinkButton::Open() {
    engine::Handle<LinkButton> self(this);
    // The internal pause is marked only once the link opened, so a dismissed gate (or a refused
    // address) leaves the next app-open ad as it was.
    AgeVerification::RequestAccess(this, [self] {
        if (!self) return;
        if (!engine::Application::OpenURL(self->url)) {
            engine::Log::Error("[LinkButton.Open] The address could not be opened: " + self->url);
            return;
        }
        // The foreground goes a moment later, so marking it now is in time.
        if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
    });
}

}  // namespace Quenzibo
