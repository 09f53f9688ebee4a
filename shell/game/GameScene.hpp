// The part every game scene shares, in one call typed on the game's manager: the scene canvas, the
// in-game overlay, the jukebox with the game's song and the manager with its catalogue entry. The game
// then adds its own objects to the canvas and sets its manager's fields.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "shell/catalog/GameDataAssets.hpp"

namespace Tumblewick::Games {

template <class Manager>
struct GameScene {
    engine::GameObject* canvas = nullptr;
    Manager* manager = nullptr;
};

// The canvas, the overlay and the jukebox of `game`'s scene; answers the canvas.
engine::GameObject* BuildGameSceneFrame(Game game, engine::Color background);

template <class Manager>
GameScene<Manager> BuildGameScene(Game game, engine::Color background) {
    engine::GameObject* canvas = BuildGameSceneFrame(game, background);
    auto* manager =
        engine::GameObject::Create(std::string(GameName(game)) + "_Manager")->AddComponent<Manager>();
    manager->GameData = GameDataOf(game);
    return {canvas, manager};
}

}  // namespace Tumblewick::Games
