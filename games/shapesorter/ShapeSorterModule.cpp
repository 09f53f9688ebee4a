/*
 * Builds the shape sorter's module on the first call, pairing its id with its scene builder, and
 * returns that one instance thereafter.
 */
#include "games/shapesorter/ShapeSorterModule.hpp"

#include "games/shapesorter/ShapeSorterScene.hpp"

namespace Tumblewick::Games::ShapeSorter {

const GameModule& ShapeSorterModule() {
    static const GameModule module{Game::ShapeSorter, BuildShapeSorterScene};
    return module;
}

}  // namespace Tumblewick::Games::ShapeSorter
