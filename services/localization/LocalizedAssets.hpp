// The current language's voice clips and pictures by key. It holds one language's container at a time
// and swaps it on every language change; a clip handed out earlier stays valid for whoever holds it,
// so a voice line still playing when its language is swapped out plays to its end.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Log.hpp"
#include "services/init/Singleton.hpp"
#include "services/localization/LanguageAssetsContainer.hpp"

namespace Quenzibo {

class LocalizedAssets : public Singleton<LocalizedAssets> {
  public:
    // Scene-set: the resource folder of the containers, one "<Language>_AssetsContainer" per language.
    std::string _resourcesDirectoryName = "LanguageAssetsContainers";

    // The asset of `key` in the current language (T: engine::AudioClip or engine::Sprite); null, with a
    // warning, when it is not there, no container is loaded or there is no LocalizedAssets.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& key) {
        LocalizedAssets* self = Instance();
        std::shared_ptr<T> asset =
            self && self->_languageAssets ? self->_languageAssets->Get<T>(key) : nullptr;
        if (!asset) NotFound(key, TypeName<T>());
        return asset;
    }

    // The loaded container, or null.
    const std::shared_ptr<LanguageAssetsContainer>& container() const { return _languageAssets; }

    void Start() override;
    void OnDestroy() override;

  private:
    template <class T>
    static const char* TypeName() {
        if constexpr (std::is_same_v<T, engine::AudioClip>)
            return "AudioClip";
        else if constexpr (std::is_same_v<T, engine::Sprite>)
            return "Sprite";
        else
            return typeid(T).name();
    }
    static void NotFound(const std::string& key, const char* typeName);
    void Load();

    std::shared_ptr<LanguageAssetsContainer> _languageAssets;
};

}  // namespace Quenzibo
