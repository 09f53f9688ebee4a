// A dog, a cat and a pig, facing left (they walk in from the right), on an animal box of 560 × 480.
#include "games/animalcare/AnimalCare_AnimalModels.hpp"

#include <cmath>

namespace Tumblewick::Games::AnimalCare {

namespace {

using engine::Color;
using engine::Vec2;

// An oval filling its box, as a polygon.
std::vector<Vec2> Oval(int corners = 28) {
    // The outline does not repeat its first point at the end. A radius of 0.48 leaves a margin of
    // 0.02 inside the box: with 28 corners, i = 0 gives (0.98, 0.5) and i = 7 gives (0.5, 0.98),
    // the bottom, since y runs down here.
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({0.5f + 0.48f * std::cos(a), 0.5f + 0.48f * std::sin(a)});
    }
    return points;
}

// A leg: straight sides, a rounded foot.
std::vector<Vec2> Leg() {
    // Starts with the top edge from left to right, then the arc goes on from (0.96, 0.72) through
    // the lowest point (0.5, 0.98) to (0.04, 0.72). Closing the polygon gives the left side, so
    // the order of the points matters.
    std::vector<Vec2> points = {{0.08f, 0}, {0.92f, 0}};
    for (int i = 0; i <= 8; ++i) {
        float a = engine::kPi * static_cast<float>(i) / 8;
        points.push_back({0.5f + 0.46f * std::cos(a), 0.72f + 0.26f * std::sin(a)});
    }
    return points;
}

// A head with two pointed ears on top (concave between them).
std::vector<Vec2> EaredHead() {
    // From the left ear's outer base over its tip to the right ear's outer base; the low points at
    // y 0.24 form the dip between the ears. The arc then runs from (0.97, 0.58) round the chin at
    // (0.5, 0.98) to (0.03, 0.58).
    std::vector<Vec2> points = {{0.06f, 0.42f}, {0.1f, 0.02f}, {0.36f, 0.24f},
                                {0.64f, 0.24f}, {0.9f, 0.02f}, {0.94f, 0.42f}};
    for (int i = 0; i <= 12; ++i) {
        float a = engine::kPi * static_cast<float>(i) / 12;
        points.push_back({0.5f + 0.47f * std::cos(a), 0.58f + 0.4f * std::sin(a)});
    }
    return points;
}

// A curly tail: the band between two arcs, open on one side.
std::vector<Vec2> CurlyTail() {
    std::vector<Vec2> points;
    // The angle runs from 0.25 pi to 1.75 pi, that is 45 to 315 degrees, which leaves a gap of 90
    // degrees on the right.
    for (int i = 0; i <= 12; ++i) {
        float a = engine::kPi * (0.25f + 1.5f * static_cast<float>(i) / 12);
        points.push_back({0.5f + 0.47f * std::cos(a), 0.5f + 0.47f * std::sin(a)});
    }
    // The inner arc is walked backwards, so the outline goes out along one edge and returns along
    // the other. In the same direction as the outer arc, the joining edges would cross the band.
    for (int i = 12; i >= 0; --i) {
        float a = engine::kPi * (0.25f + 1.5f * static_cast<float>(i) / 12);
        points.push_back({0.5f + 0.22f * std::cos(a), 0.5f + 0.22f * std::sin(a)});
    }
    return points;
}

const std::vector<Vec2> kFloppyEar = {{0.3f, 0.02f}, {0.75f, 0.05f}, {0.96f, 0.45f}, {0.85f, 0.85f},
                                      {0.5f, 0.98f}, {0.15f, 0.85f}, {0.04f, 0.45f}};
const std::vector<Vec2> kPointedEar = {{0.5f, 0.02f}, {0.96f, 0.98f}, {0.04f, 0.98f}};
// The wide end at the lower left is the root, which overlaps the body; the tip is at the upper
// right.
const std::vector<Vec2> kWaggingTail = {{0.02f, 0.72f}, {0.4f, 0.45f}, {0.72f, 0.12f}, {0.94f, 0.02f},
                                        {0.98f, 0.22f}, {0.8f, 0.48f}, {0.45f, 0.82f}, {0.06f, 0.98f}};
const std::vector<Vec2> kLongTail = {{0.1f, 0.98f},  {0.3f, 0.6f},   {0.45f, 0.3f},  {0.7f, 0.06f},
                                     {0.95f, 0.02f}, {0.98f, 0.16f}, {0.72f, 0.26f}, {0.6f, 0.45f},
                                     {0.5f, 0.75f},  {0.4f, 0.98f}};

// Positions here are in units from the head's centre with y up, unlike the outlines. Eyes(38, 15)
// puts the eyes at x -38 and 38, and the cheeks at -60 and 60 on y -27. Both shines move right by
// 6, to -32 and 44, so the light seems to come from one side.
std::vector<AnimalCare_FaceFeature> Eyes(float spread, float height) {
    return {{"AnimalCare_Eye", {-spread, height}, {36, 40}},
            {"AnimalCare_Eye", {spread, height}, {36, 40}},
            {"AnimalCare_EyeShine", {-spread + 6, height + 8}, {12, 12}},
            {"AnimalCare_EyeShine", {spread + 6, height + 8}, {12, 12}},
            {"AnimalCare_Cheek", {-spread - 22, height - 42}, {40, 26}},
            {"AnimalCare_Cheek", {spread + 22, height - 42}, {40, 26}}};
}

std::vector<AnimalCare_FaceFeature> With(std::vector<AnimalCare_FaceFeature> face,
                                         const std::vector<AnimalCare_FaceFeature>& more) {
    face.insert(face.end(), more.begin(), more.end());
    return face;
}

AnimalCare_PartModel Part(std::string name, std::vector<Vec2> outline, Vec2 position, Vec2 size,
                          int colour = 0) {
    return {std::move(name), std::move(outline), position, size, colour};
}

// Sets both flags, so wrapping a head without passing true would clear its head mark. In these
// models only the body and the head are wrapped.
AnimalCare_PartModel Dirty(AnimalCare_PartModel part, bool isHead = false) {
    part.canHaveDirt = true;
    part.isHead = isHead;
    return part;
}

AnimalCare_PartModel Turned(AnimalCare_PartModel part, float degrees) {
    part.rotation = degrees;
    return part;
}

// The list is the drawing order: tail and far legs go behind the body, near legs in front of it,
// and the ears over the head. Near feet end at y -215 and far ones at -200, which gives the depth.
// The ears sit 95 to either side of the head's centre at x -170, turned by opposite angles.
AnimalCare_AnimalModel Dog() {
    return {"Dog",
            {Part("Tail", kWaggingTail, {215, 60}, {130, 90}, 1),
             Part("LegBackFar", Leg(), {175, -135}, {62, 130}),
             Part("LegFrontFar", Leg(), {-85, -135}, {62, 130}),
             Dirty(Part("Body", Oval(), {20, -40}, {400, 230})),
             Part("LegBackNear", Leg(), {125, -150}, {66, 130}),
             Part("LegFrontNear", Leg(), {-135, -150}, {66, 130}),
             Dirty(Part("Head", Oval(), {-170, 95}, {230, 210}), true),
             Turned(Part("EarFar", kFloppyEar, {-265, 105}, {80, 140}, 1), -18),
             Turned(Part("EarNear", kFloppyEar, {-75, 105}, {80, 140}, 1), 18)},
            With(Eyes(38, 15), {{"AnimalCare_DogNose", {0, -30}, {56, 42}}}),
            {{Color::Hex(0xC68642), Color::Hex(0x8D5524)},
             {Color::Hex(0xF5F0E6), Color::Hex(0x9E8E7E)},
             {Color::Hex(0xF2B75B), Color::Hex(0xB5651D)}},
            "AnimalCare_Dog",
            "AnimalCare_DogHappy"};
}

// The ears belong to the head's outline, so there are no ear parts and the head comes last.
AnimalCare_AnimalModel Cat() {
    return {
        "Cat",
        {Part("Tail", kLongTail, {225, 90}, {120, 230}, 1), Part("LegBackFar", Leg(), {165, -135}, {50, 130}),
         Part("LegFrontFar", Leg(), {-90, -135}, {50, 130}),
         Dirty(Part("Body", Oval(), {25, -45}, {380, 200})),
         Part("LegBackNear", Leg(), {120, -150}, {54, 130}),
         Part("LegFrontNear", Leg(), {-135, -150}, {54, 130}),
         Dirty(Part("Head", EaredHead(), {-170, 100}, {240, 230}), true)},
        With(Eyes(42, 0), {{"AnimalCare_CatNose", {0, -38}, {34, 26}}}),
        {{Color::Hex(0xFFA94D), Color::Hex(0xD9480F)},
         {Color::Hex(0xB0BEC5), Color::Hex(0x607D8B)},
         {Color::Hex(0xFFF3E0), Color::Hex(0x795548)}},
        "AnimalCare_Cat",
        "AnimalCare_CatHappy"};
}

// Unlike the dog's, the ears come before the head, which hides their lower ends: they reach down
// to y 123, while the head's box goes up to 180. The nostrils follow the snout in the face list
// and share its height.
AnimalCare_AnimalModel Pig() {
    return {
        "Pig",
        {Part("Tail", CurlyTail(), {232, 10}, {80, 80}, 1), Part("LegBackFar", Leg(), {170, -140}, {72, 100}),
         Part("LegFrontFar", Leg(), {-80, -140}, {72, 100}),
         Dirty(Part("Body", Oval(), {20, -40}, {420, 260})),
         Part("LegBackNear", Leg(), {120, -155}, {76, 100}),
         Part("LegFrontNear", Leg(), {-130, -155}, {76, 100}),
         Turned(Part("EarFar", kPointedEar, {-255, 165}, {74, 84}, 1), 18),
         Turned(Part("EarNear", kPointedEar, {-95, 165}, {74, 84}, 1), -18),
         Dirty(Part("Head", Oval(), {-175, 75}, {240, 210}), true)},
        With(Eyes(45, 25), {{"AnimalCare_Snout", {0, -35}, {96, 64}},
                            {"AnimalCare_Nostril", {-16, -35}, {16, 24}},
                            {"AnimalCare_Nostril", {16, -35}, {16, 24}}}),
        {{Color::Hex(0xFFB3C6), Color::Hex(0xE5738F)},
         {Color::Hex(0xFFD1B8), Color::Hex(0xE07A5F)},
         {Color::Hex(0xF8C8DC), Color::Hex(0xC2185B)}},
        "AnimalCare_Pig",
        "AnimalCare_PigHappy"};
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so references into it
// stay valid.
const std::vector<AnimalCare_AnimalModel>& AnimalCare_AnimalModels() {
    static const std::vector<AnimalCare_AnimalModel> models = {Dog(), Cat(), Pig()};
    return models;
}

}  // namespace Tumblewick::Games::AnimalCare
