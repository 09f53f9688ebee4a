/*
 * Pairs the doodle pad's id with its scene builder in one static module, made on the first call.
 */
#include "games/doodlepad/DoodlePadModule.hpp"

#include "games/doodlepad/DoodlePadScene.hpp"

namespace Tumblewick::Games::DoodlePad {

const GameModule& DoodlePadModule() {
    static const GameModule module{Game::DoodlePad, BuildDoodlePadScene};
    return module;
}

}  // namespace Tumblewick::Games::DoodlePad
