/*
 * Binds the animal-care game's id to its scene builder in one static record, created on first
 * call.
 */
#include "games/animalcare/AnimalCareModule.hpp"

#include "games/animalcare/AnimalCareScene.hpp"

namespace Tumblewick::Games::AnimalCare {

const GameModule& AnimalCareModule() {
    static const GameModule module{Game::AnimalCare, BuildAnimalCareScene};
    return module;
}

}  // namespace Tumblewick::Games::AnimalCare
