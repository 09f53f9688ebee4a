// A good of the market: its picture, its spoken names and how it is laid out and counted aloud.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tumblewick::Games::Market {

enum class Market_FruitType {
    None = -1,
    RedApple = 0,
    GreenApple,
    Strawberry,
    Carrot,
    Cucumber,
    Corn,
    Banana,
    Grapes,
    Orange,
    Count
};

std::string_view FruitTypeName(Market_FruitType type);

struct Market_Fruit {
    Market_FruitType Type = Market_FruitType::None;
    std::string Sprite;
    std::string VoiceKey;
    std::string PluralVoiceKey;
    // Laid out with the long-good positions of a layout.
    bool IsLong = false;
    // When false, the number is not spoken for a quantity of one.
    bool IsCountable = true;
};

// Slot positions (local to their holder) of one, two or three goods: entry n - 1 places n goods.
struct Market_FruitLayout {
    std::vector<engine::Vec2> Positions;
    std::vector<engine::Vec2> LongFruitPositions;
};

}  // namespace Tumblewick::Games::Market
