/*
 * Pairs the game's id with its scene builder in one module object, made on the first call and
 * shared afterwards.
 */
#include "games/musicallearning/MusicalLearningModule.hpp"

#include "games/musicallearning/MusicalLearningScene.hpp"

namespace Tumblewick::Games::MusicalLearning {

const GameModule& MusicalLearningModule() {
    static const GameModule module{Game::MusicalLearning, BuildMusicalLearningScene};
    return module;
}

}  // namespace Tumblewick::Games::MusicalLearning
