// Lets remote configuration hide and reorder the menu's buttons, known by their objects' names: the
// scene's default list applies at once, the list under "games_settings" once remote configuration has
// passed. An entry's place in the list is its button's place among its siblings.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace Quenzibo {

class MenuButtonsManager : public engine::Component {
  public:
    struct MenuButtonSettings {
        std::string id;  // the button's object name
        bool hidden = false;
    };

    // Scene-set.
    std::vector<engine::Handle<engine::GameObject>> _menuButtons;
    std::string _settingsRemoteKey = "games_settings";
    std::vector<MenuButtonSettings> _defaultSettings;

    // None when the text is not a JSON list of entries; an empty text gives an empty list.
    static std::optional<std::vector<MenuButtonSettings>> ParseSettings(const std::string& text);
    void Apply(const std::vector<MenuButtonSettings>& settings);

    void Start() override;
    void OnDisable() override;

  private:
    void ApplyRemote();
};

}  // namespace Quenzibo
