/*
 * Builds a simple menu scene in code: a camera with a plain background, a scaled canvas, a title
 * and a grid with one framed picture per entry of GameDataAssets(). The title gets a text code
 * instead of a text, and each tile takes its name and picture from the game's data. Tiles have no
 * button, so a tap on one starts nothing.
 */
#include "shell/menu/PlaceholderMenuScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/SetText.hpp"
#include "shell/catalog/GameDataAssets.hpp"

namespace Tumblewick::Menu {

void BuildPlaceholderMenuScene() {
    using engine::GameObject;
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        engine::Color::Hex(0xE3F6FF);
    GameObject* canvas = engine::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // Halfway between matching width and matching height, so a screen of another shape than 1920
    // by 1080 shares the difference between both.
    scaler->matchWidthOrHeight = 0.5f;

    GameObject* title = engine::CreateUIObject("Title", canvas, {1400, 160});
    auto* titleRect = engine::RectTransform::Of(title);
    // Both anchors sit at the top centre, so the -120 below is measured down from the top edge at
    // any screen height.
    titleRect->setAnchors({0.5f, 1}, {0.5f, 1});
    titleRect->setAnchoredPosition({0, -120});
    auto* label = title->AddComponent<engine::Text>();
    label->fontSize = 110;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::Hex(0x5B3CC4);
    title->AddComponent<Quenzibo::SetText>()->textCode = "MENU_LETS_PLAY";

    GameObject* games = engine::CreateUIObject("Games", canvas, {1500, 640});
    engine::RectTransform::Of(games)->setAnchoredPosition({0, -90});
    auto* grid = games->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {260, 260};
    grid->spacing = {40, 60};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells take 5 * 260 + 4 * 40 = 1460 of the 1500 width. Ten games make two rows, 2 * 260
    // + 60 = 580 of the 640 height; a third row would overflow.
    grid->constraintCount = 5;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    for (const GameDataPtr& game : GameDataAssets()) {
        GameObject* tile = engine::CreateUIObject(game->SceneName(), games);
        auto* back = tile->AddComponent<engine::Image>();
        back->setSprite("panel");
        back->type = engine::Image::Type::Sliced;
        GameObject* picture = engine::CreateUIObject("Picture", tile);
        engine::RectTransform::Of(picture)->Stretch();
        // With the anchors stretched over the tile, these offsets leave a border of 30 on each
        // side: a 260 cell shows a picture area of 200 by 200.
        engine::RectTransform::Of(picture)->setOffsetMin({30, 30});
        engine::RectTransform::Of(picture)->setOffsetMax({-30, -30});
        auto* image = picture->AddComponent<engine::Image>();
        image->setSprite(game->fields().screenshot);
        image->preserveAspect = true;
    }
}

}  // namespace Tumblewick::Menu
