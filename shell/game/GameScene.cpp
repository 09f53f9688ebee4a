/*
 * Builds a scene's canvas, in-game overlay and jukebox, gives the jukebox its game's data, and
 * returns the canvas so that BuildGameScene can add the manager.
 */
#include "shell/game/GameScene.hpp"

#include "engine/ui/SceneCanvas.hpp"
#include "shell/audio/Jukebox.hpp"
#include "shell/game/InGameUIManagerTemplate.hpp"

namespace Tumblewick::Games {

engine::GameObject* BuildGameSceneFrame(Game game, engine::Color background) {
    engine::GameObject* canvas = engine::CreateSceneCanvas("Canvas", background);
    BuildInGameUI();
    engine::GameObject::Create("Jukebox")->AddComponent<Jukebox>()->_gameData = GameDataOf(game);
    return canvas;
}

}  // namespace Tumblewick::Games
