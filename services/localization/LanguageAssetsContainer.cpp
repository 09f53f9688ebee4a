// Clips are read straight from their files rather than through the resource cache, so that releasing a
// container really frees its clips; a clip still playing is kept alive by the mixer until it ends.
#include "services/localization/LanguageAssetsContainer.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

namespace Quenzibo {

namespace {
// Adds every clip a folder's manifest lists that the container does not have yet.
void AddClips(LanguageAssetsContainer& container, const std::string& folder, const std::string& where) {
    auto text = engine::Resources::LoadText(folder + "/manifest");
    auto manifest = text ? engine::ParseJson(*text) : std::nullopt;
    if (!manifest || !manifest->is_object()) {
        engine::Log::Warning("[LanguageAssetsContainer.Load] '" + where + "' names '" + folder +
                             "', which has no readable manifest.json");
        return;
    }
    const engine::Json clips = engine::JsonValue(*manifest, "clips", engine::Json::object());
    for (const auto& [key, entry] : clips.items()) {
        if (container._audioClipsDictionary.Contains(key)) continue;
        const std::string file = engine::JsonValue<std::string>(entry, "file", "");
        auto path = engine::Resources::Locate(folder + "/" + file, {});
        std::shared_ptr<engine::AudioClip> clip =
            path && !file.empty() ? engine::AudioClip::Load(*path) : nullptr;
        if (!clip) {
            engine::Log::Warning("[LanguageAssetsContainer.Load] The clip '" + key + "' of '" + folder +
                                 "' could not be read");
            continue;
        }
        container._audioClipsDictionary.Add(key, std::move(clip));
    }
}
}  // namespace

std::shared_ptr<LanguageAssetsContainer> LanguageAssetsContainer::Load(const std::string& resourcePath) {
    auto text = engine::Resources::LoadText(resourcePath);
    if (!text) return nullptr;
    auto description = engine::ParseJson(*text);
    if (!description || !description->is_object()) {
        engine::Log::Error("[LanguageAssetsContainer.Load] '" + resourcePath + "' is not a JSON object");
        return nullptr;
    }
    auto container = std::make_shared<LanguageAssetsContainer>();
    for (const auto& folder : engine::JsonValue(*description, "audioClips", engine::Json::array())) {
        if (folder.is_string())
            AddClips(*container, folder.get<std::string>(), resourcePath);
        else
            engine::Log::Warning("[LanguageAssetsContainer.Load] '" + resourcePath +
                                 "' lists a folder that is not a text");
    }
    return container;
}

}  // namespace Quenzibo
