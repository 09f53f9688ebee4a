/*
 * Shows the default picture and link at once and replaces them when remote values are ready. The
 * new link is stored only in the picture's onLoaded callback, so picture and link change together,
 * and a picture that does not load leaves the default link. A click goes from OpenLink through the
 * gate to OpenNow.
 */
#include "crosspromo/CrossPromotionButton.hpp"

#include "ads/core/AdsManager.hpp"
#include "crosspromo/CrossPromoLinks.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/ImageLibrary.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/parental/AgeVerification.hpp"

namespace Quenzibo {
namespace {
// Text of blanks alone gives an empty string; otherwise both ends are cut, so " a b " becomes "a
// b".
std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void CrossPromotionButton::Start() {
    if (auto* picture = image.get()) picture->setSprite(default_sprite);
    link = default_android_link;
    if (auto* b = button.get()) b->onClick.Add(this, &CrossPromotionButton::OpenLink);
    auto* firebase = FirebaseManager::Instance();
    if (firebase && firebase->IsInitialized())
        InitializeFromRemote();
    else if (firebase)
        firebase->OnInitializationPass.Add(this, &CrossPromotionButton::InitializeFromRemote);
}

void CrossPromotionButton::InitializeFromRemote() {
    // Taken off first, so that a later pass does not start the download again.
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &CrossPromotionButton::InitializeFromRemote);
    std::string remoteLink, pictureUrl;
    if (!GetRemoteConfigInfo(remoteLink, pictureUrl)) return;
    remoteLink = Trimmed(remoteLink);
    // The button may be destroyed while the picture is loading; the handle then tests false and
    // the callback does nothing.
    engine::Handle<CrossPromotionButton> self(this);
    sdk::ImageLibrary::Request request;  // the default fade and no placeholder
    request.onLoaded = [self, remoteLink] {
        if (self) self->link = remoteLink;
    };
    sdk::ImageLibrary::Load(Trimmed(pictureUrl), image.get(), std::move(request));
}

void CrossPromotionButton::OpenLink() {
    engine::Handle<CrossPromotionButton> self(this);
    AgeVerification::RequestAccess(this, [self] {
        if (self) self->OpenNow();
    });
}

bool CrossPromotionButton::OpenNow() {
    if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
    return CrossPromo::OpenStoreLink(link);
}

void CrossPromotionButton::OnDestroy() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &CrossPromotionButton::InitializeFromRemote);
}

}  // namespace Quenzibo
