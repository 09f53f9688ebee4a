// The older loader of voice clips alone: for every key of its list it loads the clip at the key's path
// in the current language's folder, falling back to the default language's, on start and on every
// language change.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Application.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class LocalizedAudios : public Singleton<LocalizedAudios> {
  public:
    // Scene-set. `_pathsList` runs parallel to `_keysList` (the clip's path under the language folder).
    std::string _localizedAudiosDirectoryName = "LocalizedAudios";
    engine::SystemLanguage _defaultLanguage = engine::SystemLanguage::English;
    std::vector<std::string> _keysList;
    std::vector<std::string> _pathsList;

    // The loaded clip of `key`; null when the key is not listed (logged) or its clip is missing.
    std::shared_ptr<engine::AudioClip> Get(const std::string& key) const;

    void Start() override;
    void OnDestroy() override;

  private:
    void Load();
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& key,
                                                engine::SystemLanguage language) const;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> _localizedAudiosDictionary;
};

}  // namespace Quenzibo
