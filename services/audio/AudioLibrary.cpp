/*
 * Reads a JSON sound list into assets and answers lookups by name. LoadAssets only returns a list;
 * once a list sits in _audioAssets, Awake indexes it by name, and Get goes from name to position
 * to asset. Before Awake has run, Get finds nothing.
 */
#include "services/audio/AudioLibrary.hpp"

#include "engine/core/Check.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

namespace Quenzibo {

void AudioLibrary::Awake() {
    // The dictionary keeps positions, not pointers, so the list must keep its order after this.
    // try_emplace leaves an existing entry alone, which is why the first of two equal names wins.
    for (std::size_t i = 0; i < _audioAssets.size(); ++i)
        if (!_audioAssetDictionary.try_emplace(_audioAssets[i].name(), i).second)
            engine::Log::Error("[AudioLibrary.Awake] The name \"" + _audioAssets[i].name() +
                               "\" is listed twice; the first one is used");
}

const AudioAsset* AudioLibrary::Get(const std::string& id) const {
    auto it = _audioAssetDictionary.find(id);
    if (it == _audioAssetDictionary.end()) {
        engine::Log::Warning("Audio asset \"" + id + "\" doesn't exist.");
        return nullptr;
    }
    TW_CHECK(it->second < _audioAssets.size(),
             "[AudioLibrary.Get] The list changed after the library was built; \"" + id + "\" is gone",
             nullptr);
    const AudioAsset& asset = _audioAssets[it->second];
    if (!asset.clip()) engine::Log::Warning("Audio asset \"" + id + "\" clip is null.");
    return &asset;
}

std::vector<AudioAsset> AudioLibrary::LoadAssets(const std::string& resourceName) {
    std::vector<AudioAsset> assets;
    auto text = engine::Resources::LoadText(resourceName);
    auto json = text ? engine::ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        engine::Log::Error("[AudioLibrary.LoadAssets] No readable sound list at '" + resourceName + "'");
        return assets;
    }
    // A bad entry is skipped on its own, so the rest of the list still loads.
    for (const auto& [name, entry] : json->items()) {
        const std::string path = engine::JsonValue<std::string>(entry, "clip", "");
        auto clip = path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
        if (!clip) {
            engine::Log::Error("[AudioLibrary.LoadAssets] The sound \"" + name + "\" of '" + resourceName +
                               "' has no clip at '" + path + "'");
            continue;
        }
        const auto range = engine::JsonValue<std::vector<float>>(entry, "pitchRange", {1, 1});
        // Anything but exactly two numbers, such as [0.9] or [0.9, 1, 1.1], falls back to (1, 1),
        // a sound with no pitch variation.
        const engine::Vec2 pitch = range.size() == 2 ? engine::Vec2(range[0], range[1]) : engine::Vec2(1, 1);
        assets.emplace_back(name, std::move(clip),
                            AudioOptions(engine::JsonValue<float>(entry, "volume", 1.0f), pitch));
    }
    return assets;
}

}  // namespace Quenzibo
