/*
 * Keeps one language's asset container loaded and replaces it whenever the language changes. Start
 * loads once and then subscribes Load to the change event, and OnDestroy takes that subscription
 * back so the event does not call a destroyed object. Load asks Localization for the language and
 * builds the container's path from its name.
 */
#include "services/localization/LocalizedAssets.hpp"

#include "services/localization/Localization.hpp"

namespace Quenzibo {

void LocalizedAssets::Start() {
    Load();
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &LocalizedAssets::Load);
}

void LocalizedAssets::OnDestroy() {
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &LocalizedAssets::Load);
}

void LocalizedAssets::Load() {
    // Dropped first so two languages are not held by this object at once, and so a failed load
    // leaves null rather than the previous language's assets.
    _languageAssets.reset();
    Localization* localization = Localization::Instance();
    if (!localization) {
        engine::Log::Error("[LocalizedAssets.Load] There is no Localization to tell the language");
        return;
    }
    const std::string language = engine::SystemLanguageName(localization->language());
    _languageAssets =
        LanguageAssetsContainer::Load(_resourcesDirectoryName + "/" + language + "_AssetsContainer");
    if (!_languageAssets)
        engine::Log::Error("Couldn't load LanguageAssetsDictionaries of language " + language +
                           ". Please press the 'Load Assets' button in the inspector.");
}

void LocalizedAssets::NotFound(const std::string& key, const char* typeName) {
    engine::Log::Warning("Localized Asset with key \"" + key +
                         "\" not found.\nIt either does not exist, has not been loaded, or could not be "
                         "converted to type \"" +
                         typeName + "\".");
}

}  // namespace Quenzibo
