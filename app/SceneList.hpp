// The build list of scenes: index and name → the function that builds the scene. The app's own scenes
// come first, then one scene a game, each named by the game's catalogue entry.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.hpp"
#include "shell/game/GameModule.hpp"

namespace Tumblewick::App {

// The games of this build, one line a game.
const std::vector<Games::GameModule>& GameModules();

// The build list with a scene for each of `games`; null, with `error` set, when one of them is not a
// game of the catalogue or is listed twice.
std::optional<std::vector<engine::SceneEntry>> BuildList(const std::vector<Games::GameModule>& games,
                                                         std::string& error);

}  // namespace Tumblewick::App
