// The ten mini-games. Their names are also the tokens of the menu's remote-configured game order.
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace Tumblewick {

enum class Game : int {
    Airplane = 0,
    AnimalCare = 1,
    DoodlePad = 2,
    Market = 3,
    MemoryAnimals = 4,
    MusicalLearning = 5,
    Rotavox = 6,
    ShapeSorter = 7,
    Smartphone = 8,
    Xylophone = 9,
};

inline constexpr std::array<std::string_view, 10> kGameNames = {
    "Airplane",        "AnimalCare", "DoodlePad",   "Market",     "MemoryAnimals",
    "MusicalLearning", "Rotavox",    "ShapeSorter", "Smartphone", "Xylophone"};

constexpr std::string_view GameName(Game game) {
    int index = static_cast<int>(game);
    return index >= 0 && index < static_cast<int>(kGameNames.size()) ? kGameNames[index] : std::string_view{};
}

// The game of a token, exactly as written ("MemoryAnimals"); none for anything else.
constexpr std::optional<Game> GameFromName(std::string_view name) {
    for (std::size_t i = 0; i < kGameNames.size(); ++i)
        if (kGameNames[i] == name) return static_cast<Game>(i);
    return std::nullopt;
}

}  // namespace Tumblewick
