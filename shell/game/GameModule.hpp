// What a game folder gives the app: which catalogue game it is and the builder of its scene. The build
// list in app/SceneList.cpp registers a game by its module, one line a game; the scene's name comes from
// the game's catalogue entry.
#pragma once
#include "shell/catalog/Game.hpp"

namespace Tumblewick::Games {

struct GameModule {
    Tumblewick::Game game;
    void (*buildScene)();
};

}  // namespace Tumblewick::Games
