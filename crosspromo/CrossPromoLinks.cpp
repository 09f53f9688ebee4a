/*
 * Sends store addresses out of the app, either at once or after the parental gate. The gated route
 * passes its work to the age check as a callback that ends in OpenStoreLink, so the address check
 * applies on both routes.
 */
#include "crosspromo/CrossPromoLinks.hpp"

#include "crosspromo/Utilities.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "services/parental/AgeVerification.hpp"

namespace Quenzibo::CrossPromo {

bool OpenStoreLink(const std::string& url) {
    if (!Utilities::CheckValidURL(url)) {
        engine::Log::Warning("[QNZ-CrossPromo] Not an http or https address, not opened: " + url);
        return false;
    }
    return engine::Application::OpenURL(url);
}

void OpenStoreLinkBehindGate(const engine::Object* owner, const std::string& url,
                             std::function<void(bool opened)> opened, std::function<void()> beforeOpening) {
    // The address and both callbacks are kept by value, because the gate can pass after this call
    // has returned and the caller's string is gone.
    AgeVerification::RequestAccess(owner,
                                   [url, opened = std::move(opened), before = std::move(beforeOpening)] {
                                       // Runs even if the address is then refused; the refusal
                                       // shows up as false in `opened`.
                                       if (before) before();
                                       bool done = OpenStoreLink(url);
                                       if (opened) opened(done);
                                   });
}

}  // namespace Quenzibo::CrossPromo
