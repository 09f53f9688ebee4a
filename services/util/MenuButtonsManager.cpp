/*
 * Settings reach the buttons in two passes: Start applies the scene's defaults, then ApplyRemote
 * runs at once if Firebase is already initialized, or later from its initialization event.
 * ParseSettings accepts or rejects a list as a whole, and on a rejection ApplyRemote puts the
 * defaults back. Both passes end in Apply, which matches entries to buttons by object name.
 * Without a FirebaseManager the defaults simply stay.
 */
#include "services/util/MenuButtonsManager.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo {

std::optional<std::vector<MenuButtonsManager::MenuButtonSettings>> MenuButtonsManager::ParseSettings(
    const std::string& text) {
    if (text.empty()) return std::vector<MenuButtonSettings>{};
    auto json = engine::ParseJson(text);
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<MenuButtonSettings> settings;
    for (const auto& entry : *json) {
        // One bad entry discards the entries already read too, so half a list is not applied:
        // [{"id": "A"}, {"hidden": true}] gives none because its second entry has no id.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) return std::nullopt;
        settings.push_back({entry["id"].get<std::string>(), engine::JsonValue<bool>(entry, "hidden", false)});
    }
    return settings;
}

void MenuButtonsManager::Start() {
    Apply(_defaultSettings);
    auto* firebase = FirebaseManager::Instance();
    if (firebase && firebase->IsInitialized())
        ApplyRemote();
    else if (firebase)
        firebase->OnInitializationPass.Add(this, &MenuButtonsManager::ApplyRemote);
}

void MenuButtonsManager::ApplyRemote() {
    auto* firebase = FirebaseManager::Instance();
    if (!firebase) return;
    firebase->OnInitializationPass.Remove(this, &MenuButtonsManager::ApplyRemote);
    auto settings = ParseSettings(firebase->GetValue(_settingsRemoteKey));
    if (!settings) {
        engine::Log::Info("[MenuButtonsManager] Failed retrieving RemoteConfig info. Loading dedault data.");
        settings = _defaultSettings;
    }
    Apply(*settings);  // an empty value changes nothing
}

void MenuButtonsManager::Apply(const std::vector<MenuButtonSettings>& settings) {
    // Going up the list keeps earlier placings intact: for A B C and the list B, A, B moves to 0
    // (B A C), then A is set to 1, where it already stands.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        for (auto& handle : _menuButtons) {
            engine::GameObject* button = handle.get();
            if (!button || button->name() != settings[i].id) continue;
            button->SetActive(!settings[i].hidden);
            button->SetSiblingIndex(static_cast<int>(i));
            break;
        }
    }
}

void MenuButtonsManager::OnDisable() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &MenuButtonsManager::ApplyRemote);
}

}  // namespace Quenzibo
