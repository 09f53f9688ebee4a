// What the child catches in the airplane game: a category of objectives (texts, pictures or colours)
// and the picture and colour assets it lists. Assets are shared and read-only while the game runs; a
// picture or a colour is the same objective when it is the same asset.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tumblewick::Games::Airplane {

enum class Airplane_ObjectiveType { String = 0, Sprite = 1, Color = 2 };

// A picture and the voice key and text code of its name.
struct Airplane_ObjectiveSprite {
    std::string Sprite;  // the picture's name in the sprite library
    std::string LocalizationKey;
};

// A colour and the voice key and text code of its name.
struct Airplane_Color {
    engine::Color Color;
    std::string LocalizationKey;

    // Two colours are the same when their channels are closer than the squared distance below.
    static bool Same(engine::Color a, engine::Color b);
};

using Airplane_ObjectiveSpritePtr = std::shared_ptr<const Airplane_ObjectiveSprite>;
using Airplane_ColorPtr = std::shared_ptr<const Airplane_Color>;

struct Airplane_ObjectiveCategory {
    std::string Name;  // the asset's name: its menu button is "Category_<Name>"
    Airplane_ObjectiveType Type = Airplane_ObjectiveType::String;
    // Picture and colour objectives also show their name as text.
    bool DisplayNameText = false;
    // Each text is shown on the balloons and is the voice key that says it.
    std::vector<std::string> Strings;
    std::vector<Airplane_ObjectiveSpritePtr> Sprites;
    // Pictures get a random colour of the game's colours, named after the picture.
    bool RandomizedSpriteColor = false;
};

using Airplane_ObjectiveCategoryPtr = std::shared_ptr<const Airplane_ObjectiveCategory>;

inline bool Airplane_Color::Same(engine::Color a, engine::Color b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace Tumblewick::Games::Airplane
