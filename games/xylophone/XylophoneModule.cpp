/*
 * Pairs the game's catalogue value with its scene builder in one function-local static,
 * constructed on the first call and returned by reference from then on.
 */
#include "games/xylophone/XylophoneModule.hpp"

#include "games/xylophone/XylophoneScene.hpp"

namespace Tumblewick::Games::Xylophone {

const GameModule& XylophoneModule() {
    static const GameModule module{Game::Xylophone, BuildXylophoneScene};
    return module;
}

}  // namespace Tumblewick::Games::Xylophone
