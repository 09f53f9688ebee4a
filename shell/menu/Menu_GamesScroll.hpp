// The menu's games scroll: the panels in their order, which can be rearranged from the remote
// "MenuGamesOrder" value, the lookups the menu and its buttons use, and the panel-centred notice that
// plays a panel's song and particles.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "shell/catalog/GameData.hpp"

namespace Tumblewick::Menu {

class Menu_GamesScrollItem;
class Menu_GameButton;
class Menu_Manager;

class Menu_GamesScroll : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::ScrollSnap> ScrollSnap;
    std::vector<engine::Handle<Menu_GamesScrollItem>> _items;  // in panel order
    std::string _gamesOrderDataName = "MenuGamesOrder";

    int ItemCount() const { return static_cast<int>(_items.size()); }
    bool ScrollIsEnabled() const { return ScrollSnap && ScrollSnap->enabled(); }
    const std::vector<engine::Handle<Menu_GamesScrollItem>>& items() const { return _items; }

    // Rearranges the panels by a comma-separated list of game names (see the .cpp for the rules).
    void ApplyGamesOrder(std::string value);
    int GetIndexWithGameData(const GameDataPtr& gameData) const;
    Menu_GameButton* GetGameButtonWithIndex(int index) const;
    int GetFirstGameButtonSiblingIndex() const;
    Menu_GamesScrollItem* GetGamesScrollItemWithGame(Game game) const;

    void Awake() override;
    void Start() override;

  private:
    void OnPanelCentered(int centered, int previous);
    Menu_GamesScrollItem* ItemAt(int index) const;
};

}  // namespace Tumblewick::Menu
