/*
 * Turns a good's type into a fixed English name, used to label objects.
 */
#include "games/market/Market_Fruit.hpp"

namespace Tumblewick::Games::Market {

// The views point at string literals, so they stay valid for the whole run.
std::string_view FruitTypeName(Market_FruitType type) {
    switch (type) {
        case Market_FruitType::RedApple:
            return "RedApple";
        case Market_FruitType::GreenApple:
            return "GreenApple";
        case Market_FruitType::Strawberry:
            return "Strawberry";
        case Market_FruitType::Carrot:
            return "Carrot";
        case Market_FruitType::Cucumber:
            return "Cucumber";
        case Market_FruitType::Corn:
            return "Corn";
        case Market_FruitType::Banana:
            return "Banana";
        case Market_FruitType::Grapes:
            return "Grapes";
        case Market_FruitType::Orange:
            return "Orange";
        // None, Count and any value outside the list end here.
        default:
            return "None";
    }
}

}  // namespace Tumblewick::Games::Market
