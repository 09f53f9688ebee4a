// The animals of the animal-care game as data: each body part is a polygon outline in its own box
// (fractions from the box's top-left corner), placed on the animal and painted in one of the animal's
// two colours, with the face drawn on the head. Each animal has its colour variations and its sounds.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Tumblewick::Games::AnimalCare {

struct AnimalCare_PartModel {
    std::string name;
    std::vector<engine::Vec2> outline;  // fractions of the box, from its top-left corner
    engine::Vec2 position;              // the box's centre on the animal, y up
    engine::Vec2 size;
    int colour = 0;  // 0 the main colour, 1 the second
    bool isHead = false;
    bool canHaveDirt = false;
    float rotation = 0;
};

struct AnimalCare_FaceFeature {
    std::string sprite;
    engine::Vec2 position;  // on the head, from its centre
    engine::Vec2 size;
};

struct AnimalCare_AnimalModel {
    std::string name;                         // "Dog" gives the object "Animal_Dog"
    std::vector<AnimalCare_PartModel> parts;  // in drawing order
    std::vector<AnimalCare_FaceFeature> face;
    // Main and second colour of each variation.
    std::vector<std::pair<engine::Color, engine::Color>> variations;
    std::string idleSound, celebrateSound;
};

const std::vector<AnimalCare_AnimalModel>& AnimalCare_AnimalModels();

}  // namespace Tumblewick::Games::AnimalCare
