/*
 * Builds the game's module record on the first call; later calls return the same object.
 */
#include "games/airplane/AirplaneModule.hpp"

#include "games/airplane/AirplaneScene.hpp"

namespace Tumblewick::Games::Airplane {

const GameModule& AirplaneModule() {
    static const GameModule module{Game::Airplane, BuildAirplaneScene};
    return module;
}

}  // namespace Tumblewick::Games::Airplane
