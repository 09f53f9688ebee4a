// Test helper: the menu's games scroll on its own, with a cloud panel first (no game), then the ten
// games in catalogue order, each panel named after its scene with "_button".
#pragma once
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_GamesScrollItem.hpp"

namespace Tumblewick::Menu::test {

inline Menu_GamesScroll* BuildGamesScroll(engine::test::Harness& h) {
    Menu_GamesScroll* scroll = nullptr;
    h.BuildScene([&] {
        engine::GameObject* view =
            engine::test::MakeRect("View", engine::test::MakeCanvas(), {0, 0, 1280, 720});
        engine::GameObject* content = engine::CreateUIObject("Content", view);
        view->AddComponent<engine::ScrollRect>()->content = engine::RectTransform::Of(content);
        auto* snap = view->AddComponent<engine::ScrollSnap>();
        snap->hardSnap = true;
        snap->setEnabled(false);
        scroll = view->AddComponent<Menu_GamesScroll>();
        scroll->ScrollSnap = snap;
        scroll->_items.push_back(
            engine::CreateUIObject("Cloud", content, {400, 400})->AddComponent<Menu_GamesScrollItem>());
        for (const GameDataPtr& game : GameDataAssets()) {
            engine::GameObject* panel =
                engine::CreateUIObject(game->SceneName() + "_button", content, {400, 400});
            auto* item = panel->AddComponent<Menu_GamesScrollItem>();
            auto* button = panel->AddComponent<Menu_GameButton>();
            button->GameData = game;
            item->GameButton = button;
            scroll->_items.push_back(item);
        }
    });
    return scroll;
}

}  // namespace Tumblewick::Menu::test
