// The named sound effects of a scene ("click", "pop", ...): the scene lists them, and the audio service
// plays them by name. The app's list is the data file assets/audio/AudioLibrary.json.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "services/audio/AudioAsset.hpp"

namespace Quenzibo {

class AudioLibrary : public engine::Component {
  public:
    // Scene-set, before the creation steps run; names must be distinct.
    std::vector<AudioAsset> _audioAssets;

    // The assets a library file lists: {"click": {"clip": "Sounds/click", "volume": 1,
    // "pitchRange": [1, 1]}, ...}; entries whose clip cannot be loaded are logged and left out.
    static std::vector<AudioAsset> LoadAssets(const std::string& resourceName);

    // The asset of that name; null (logged) when there is none. A known name without a clip is
    // logged too, and answered.
    const AudioAsset* Get(const std::string& id) const;

    void Awake() override;

  private:
    std::unordered_map<std::string, std::size_t> _audioAssetDictionary;  // name → index in the list
};

}  // namespace Quenzibo
