// "MenuGamesOrder" as the menu's games scroll reads it: a cloud panel and the ten games, rearranged
// by any text; every panel stays in the list, and the list matches the children's order.
#include <cstdint>
#include <string>

#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_GamesScrollItem.hpp"

using namespace Tumblewick;
using namespace Tumblewick::Menu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::test::Harness h;
    static Menu_GamesScroll* scroll = [] {
        engine::Log::SetEcho(false);
        Menu_GamesScroll* s = nullptr;
        h.BuildScene([&] {
            engine::GameObject* view =
                engine::test::MakeRect("View", engine::test::MakeCanvas(), {0, 0, 1280, 720});
            engine::GameObject* content = engine::CreateUIObject("Content", view);
            view->AddComponent<engine::ScrollRect>()->content = engine::RectTransform::Of(content);
            auto* snap = view->AddComponent<engine::ScrollSnap>();
            snap->setEnabled(false);
            s = view->AddComponent<Menu_GamesScroll>();
            s->ScrollSnap = snap;
            s->_items.push_back(
                engine::CreateUIObject("Cloud", content, {400, 400})->AddComponent<Menu_GamesScrollItem>());
            for (const GameDataPtr& game : GameDataAssets()) {
                engine::GameObject* panel =
                    engine::CreateUIObject(game->SceneName() + "_button", content, {400, 400});
                auto* item = panel->AddComponent<Menu_GamesScrollItem>();
                auto* button = panel->AddComponent<Menu_GameButton>();
                button->GameData = game;
                item->GameButton = button;
                s->_items.push_back(item);
            }
        });
        return s;
    }();
    engine::Log::StartCapture();
    scroll->ApplyGamesOrder(std::string(reinterpret_cast<const char*>(data), size));
    if (scroll->ItemCount() != 11) __builtin_trap();
    for (int i = 0; i < scroll->ItemCount(); ++i)
        if (!scroll->items()[i] || scroll->items()[i]->gameObject()->GetSiblingIndex() != i) __builtin_trap();
    return 0;
}
