/*
 * Builds the module record on the first call and returns that same static instance from then on.
 */
#include "games/memoryanimals/MemoryAnimalsModule.hpp"

#include "games/memoryanimals/MemoryAnimalsScene.hpp"

namespace Tumblewick::Games::MemoryAnimals {

const GameModule& MemoryAnimalsModule() {
    static const GameModule module{Game::MemoryAnimals, BuildMemoryAnimalsScene};
    return module;
}

}  // namespace Tumblewick::Games::MemoryAnimals
