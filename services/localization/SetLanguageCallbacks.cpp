/*
 * Passes language choices from scene callbacks on to the Localization singleton. Each method looks
 * the service up anew through one helper and does nothing when it is absent.
 */
#include "services/localization/SetLanguageCallbacks.hpp"

#include "engine/core/Check.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo {

namespace {
// `method` only names the caller in the warning, which is logged before null is returned.
Localization* Service(const char* method) {
    Localization* localization = Localization::Instance();
    TW_CHECK_WARN(localization, std::string("[SetLanguageCallbacks.") + method + "] There is no Localization",
                  nullptr);
    return localization;
}
}  // namespace

void SetLanguageCallbacks::PrevLanguage() {
    if (auto* localization = Service("PrevLanguage")) localization->PrevLanguage();
}
void SetLanguageCallbacks::NextLanguage() {
    if (auto* localization = Service("NextLanguage")) localization->NextLanguage();
}
void SetLanguageCallbacks::SetLanguage(engine::SystemLanguage language) {
    if (auto* localization = Service("SetLanguage")) localization->SetLanguage(language);
}

}  // namespace Quenzibo
