/*
 * Loads a voice clip for each listed key and answers lookups from the resulting table. Start fills
 * the table and subscribes Load to language changes, and OnDestroy unsubscribes. Load runs each
 * key through LoadClip, which tries the current language and then the default one, so Get itself
 * never loads anything.
 */
#include "services/localization/LocalizedAudios.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo {

using engine::SystemLanguageName;

void LocalizedAudios::Start() {
    Load();
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Add(this, &LocalizedAudios::Load);
}

void LocalizedAudios::OnDestroy() {
    if (Localization* localization = Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &LocalizedAudios::Load);
}

void LocalizedAudios::Load() {
    Localization* localization = Localization::Instance();
    TW_CHECK(localization, "[LocalizedAudios.Load] There is no Localization to tell the language");
    // Every key gets an entry, null if no clip was found, and a reload overwrites the previous
    // language's clips. A repeated key is loaded again with the same result.
    for (const std::string& key : _keysList)
        _localizedAudiosDictionary[key] = LoadClip(key, localization->language());
}

std::shared_ptr<engine::AudioClip> LocalizedAudios::LoadClip(const std::string& key,
                                                             engine::SystemLanguage language) const {
    // A key listed twice takes the path of its first position.
    const auto position =
        static_cast<std::size_t>(std::find(_keysList.begin(), _keysList.end(), key) - _keysList.begin());
    // `_pathsList` may be shorter than `_keysList`: with six keys and five paths, the key at
    // position 5 stops here with null.
    TW_CHECK(position < _pathsList.size(), "[LocalizedAudios.Load] The key \"" + key + "\" has no path",
             nullptr);
    const std::string& path = _pathsList[position];
    // For Spanish and the path "Wow" this asks for "LocalizedAudios/Spanish/Wow".
    auto clipIn = [&](engine::SystemLanguage l) {
        return engine::Resources::Load<engine::AudioClip>(_localizedAudiosDirectoryName + "/" +
                                                          SystemLanguageName(l) + "/" + path);
    };
    if (auto clip = clipIn(language)) return clip;
    engine::Log::Warning("AudioClip with key \"" + key + "\" and path \"" + path + "\" does not exist in " +
                         SystemLanguageName(language) + ". Getting AudioClip in " +
                         SystemLanguageName(_defaultLanguage) + ".");
    if (auto clip = clipIn(_defaultLanguage)) return clip;
    engine::Log::Error("AudioClip with key \"" + key +
                       "\" was deleted. Please use 'Load Audio Paths' Editor Button.");
    return nullptr;
}

std::shared_ptr<engine::AudioClip> LocalizedAudios::Get(const std::string& key) const {
    auto it = _localizedAudiosDictionary.find(key);
    if (it == _localizedAudiosDictionary.end()) {
        engine::Log::Warning("Localized Audio with key \"" + key + "\" not found.");
        return nullptr;
    }
    // May be null, without the warning above, for a listed key whose clip could not be loaded.
    return it->second;
}

}  // namespace Quenzibo
