/*
 * Hands out one shared module, built on the first call, that pairs the game with its scene
 * builder.
 */
#include "games/smartphone/SmartphoneModule.hpp"

#include "games/smartphone/SmartphoneScene.hpp"

namespace Tumblewick::Games::Smartphone {

const GameModule& SmartphoneModule() {
    static const GameModule module{Game::Smartphone, BuildSmartphoneScene};
    return module;
}

}  // namespace Tumblewick::Games::Smartphone
