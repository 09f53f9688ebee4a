// One language's voice clips and pictures by key, as one data asset. The build writes one container
// description per language naming the folders whose manifests fill it, the language's own first and
// then the default language's: {"audioClips": ["LocalizedAudios/Spanish", ...], "sprites": [...]}.
// Loading reads those manifests and the files they list.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Sprite.hpp"

namespace Quenzibo {

class LanguageAssetsContainer {
  public:
    // A key-to-asset table kept as two parallel lists; a key found twice answers its first value.
    template <class T>
    class AssetsDictionary {
      public:
        void Add(std::string key, std::shared_ptr<T> value) {
            _keys.push_back(std::move(key));
            _values.push_back(std::move(value));
        }
        std::shared_ptr<T> Get(const std::string& key) const {
            for (std::size_t i = 0; i < _keys.size(); ++i)
                if (_keys[i] == key) return _values[i];
            return nullptr;
        }
        bool Contains(const std::string& key) const {
            return std::find(_keys.begin(), _keys.end(), key) != _keys.end();
        }
        const std::vector<std::string>& keys() const { return _keys; }

      private:
        std::vector<std::string> _keys;
        std::vector<std::shared_ptr<T>> _values;
    };

    // The container described by the text resource at `resourcePath`; null when there is none.
    static std::shared_ptr<LanguageAssetsContainer> Load(const std::string& resourcePath);

    // The audio table's asset for clips, the picture table's for pictures, none for any other type.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) const {
        if constexpr (std::is_same_v<T, engine::AudioClip>)
            return _audioClipsDictionary.Get(key);
        else if constexpr (std::is_same_v<T, engine::Sprite>)
            return _spritesDictionary.Get(key);
        else
            return nullptr;
    }

    AssetsDictionary<engine::AudioClip> _audioClipsDictionary;
    AssetsDictionary<engine::Sprite> _spritesDictionary;
};

}  // namespace Quenzibo
