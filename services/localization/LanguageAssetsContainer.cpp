// Clips are read straight from their files rather than through the resource cache, so that releasing a
// container really frees its clips; a clip still playing is kept alive by the mixer until it ends.
// Voice lines are decoded when first spoken, not when the language is loaded.
#include "services/localization/LanguageAssetsContainer.hpp"

#include <filesystem>

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/CanvasDrawPass.hpp"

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
            path && !file.empty() ? engine::AudioClip::LoadOnDemand(*path) : nullptr;
        if (!clip) {
            engine::Log::Warning("[LanguageAssetsContainer.Load] The clip '" + key + "' of '" + folder +
                                 "' could not be read");
            continue;
        }
        container._audioClipsDictionary.Add(key, std::move(clip));
    }
}

// Adds every picture a folder's manifest (in the sprite manifests' form) lists that the container does
// not have yet; pictures are made with the renderer's fonts, so emoji work as everywhere else.
void AddPictures(LanguageAssetsContainer& container, const std::string& folder, const std::string& where) {
    auto manifest = engine::Resources::Locate(folder + "/manifest.json", {});
    engine::Renderer* renderer = engine::CanvasDrawPass::renderer();
    if (!manifest || !renderer) {
        engine::Log::Warning("[LanguageAssetsContainer.Load] The pictures of '" + folder + "' named by '" +
                             where + (manifest ? "' need a renderer" : "' have no manifest.json"));
        return;
    }
    engine::SpriteLibrary pictures(renderer->GetFonts());
    pictures.SetAssetsRoot(std::filesystem::path(*manifest).parent_path().string());
    if (!pictures.LoadManifest("manifest.json")) return;
    for (const std::string& key : pictures.Names())
        if (!container._spritesDictionary.Contains(key))
            if (auto sprite = pictures.Get(key)) container._spritesDictionary.Add(key, std::move(sprite));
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
    using Adder = void (*)(LanguageAssetsContainer&, const std::string&, const std::string&);
    for (auto [field, add] :
         {std::pair<const char*, Adder>{"audioClips", AddClips}, {"sprites", AddPictures}})
        for (const auto& folder : engine::JsonValue(*description, field, engine::Json::array())) {
            if (folder.is_string())
                add(*container, folder.get<std::string>(), resourcePath);
            else
                engine::Log::Warning("[LanguageAssetsContainer.Load] '" + resourcePath +
                                     "' lists a folder under \"" + field + "\" that is not a text");
        }
    return container;
}

}  // namespace Quenzibo
