/*
 * Pairs the Rotavox game with its scene builder in one shared, lazily created module.
 */
#include "games/rotavox/RotavoxModule.hpp"

#include "games/rotavox/RotavoxScene.hpp"

namespace Tumblewick::Games::Rotavox {

const GameModule& RotavoxModule() {
    static const GameModule module{Game::Rotavox, BuildRotavoxScene};
    return module;
}

}  // namespace Tumblewick::Games::Rotavox
