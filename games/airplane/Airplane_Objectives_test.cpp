// The airplane's objectives drawn from their categories: rounds never repeat the last objective, wrong
// balloons never show the objective (nor its colour value), and categories too small to have anything
// wrong to show are answered at once, with a warning, instead of drawing for ever.
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/Harness.hpp"
#include "games/airplane/Airplane_Manager.hpp"

namespace Tumblewick::Games::Airplane {
namespace {

Airplane_ColorPtr MakeColor(std::uint32_t hex, std::string key) {
    return std::make_shared<Airplane_Color>(Airplane_Color{engine::Color::Hex(hex), std::move(key)});
}

Airplane_ObjectiveCategoryPtr TextCategory(std::vector<std::string> texts) {
    auto category = std::make_shared<Airplane_ObjectiveCategory>();
    category->Name = "Texts";
    category->Strings = std::move(texts);
    return category;
}

Airplane_ObjectiveCategoryPtr OfType(Airplane_ObjectiveType type,
                                     std::vector<Airplane_ObjectiveSpritePtr> sprites = {}) {
    auto category = std::make_shared<Airplane_ObjectiveCategory>();
    category->Name = "Category";
    category->Type = type;
    category->Sprites = std::move(sprites);
    return category;
}

struct AirplaneObjectivesTest : ::testing::Test {
    engine::test::Harness h;  // a fresh engine with the log captured
    Airplane_Manager game;
};

TEST_F(AirplaneObjectivesTest, TwoLettersAlternateAndEveryWrongBalloonShowsTheOther) {
    game.SetCategory(TextCategory({"A", "B"}));
    std::string previous;
    for (int round = 0; round < 8; ++round) {
        game.ChooseCurrentObjective();
        const std::string objective = game.GetCorrectString();
        if (round > 0) {
            EXPECT_NE(objective, previous) << "round " << round;
        }
        for (int i = 0; i < 10; ++i) EXPECT_EQ(game.GetIncorrectString(), objective == "A" ? "B" : "A");
        EXPECT_TRUE(game.HasIncorrectObjective());
        previous = objective;
    }
}

TEST_F(AirplaneObjectivesTest, TheLastObjectiveIsNotRepeatedAcrossAChangeToACategoryOfTheSameKind) {
    auto dog = std::make_shared<Airplane_ObjectiveSprite>(Airplane_ObjectiveSprite{"dog", "Dog"});
    auto cat = std::make_shared<Airplane_ObjectiveSprite>(Airplane_ObjectiveSprite{"cat", "Cat"});
    for (int i = 0; i < 10; ++i) {
        game.SetCategory(OfType(Airplane_ObjectiveType::Sprite, {dog, cat}));
        game.ChooseCurrentObjective();
        Airplane_ObjectiveSpritePtr first = game.GetCorrectSprite();
        // Another category with the same two assets: the next round takes the other one.
        game.SetCategory(OfType(Airplane_ObjectiveType::Sprite, {cat, dog}));
        game.ChooseCurrentObjective();
        EXPECT_NE(game.GetCorrectSprite(), first);
        EXPECT_EQ(game.GetIncorrectSprite(), first);
    }
}

TEST_F(AirplaneObjectivesTest, AWrongColourIsNeverTheObjectivesValueEvenUnderAnotherAsset) {
    auto red = MakeColor(0xFF0000, "Red");
    auto alsoRed = MakeColor(0xFF0000, "Scarlet");
    auto blue = MakeColor(0x0000FF, "Blue");
    game._colors = {red, alsoRed, blue};
    game.SetCategory(OfType(Airplane_ObjectiveType::Color));
    for (int round = 0; round < 20; ++round) {
        game.ChooseCurrentObjective();
        const engine::Color objective = game.GetCorrectColor().Color;
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(Airplane_Color::Same(game.GetIncorrectColor().Color, objective))
                << "round " << round;
    }
    // A colour a hair away from the objective's counts as the same colour.
    EXPECT_TRUE(Airplane_Color::Same(engine::Color(1, 0, 0, 1), engine::Color(1, 0.000001f, 0, 1)));
    EXPECT_FALSE(Airplane_Color::Same(engine::Color(1, 0, 0, 1), engine::Color(1, 0.001f, 0, 1)));
}

// Data below the limits the draws rely on: each answers at once with a safe value and a warning, and
// the spawner is told that nothing wrong can be shown.
TEST_F(AirplaneObjectivesTest, CategoriesWithNothingElseToShowAnswerAtOnce) {
    game.SetCategory(TextCategory({"A"}));
    game.ChooseCurrentObjective();
    EXPECT_EQ(game.GetCorrectString(), "A");
    EXPECT_FALSE(game.HasIncorrectObjective());
    EXPECT_EQ(game.GetIncorrectString(), "A");
    EXPECT_TRUE(h.log.Contains("[Airplane_Manager.GetIncorrectString]"));

    game.SetCategory(TextCategory({"A", "A"}));  // two entries, one text
    game.ChooseCurrentObjective();
    EXPECT_FALSE(game.HasIncorrectObjective());
    EXPECT_EQ(game.GetIncorrectString(), "A");

    auto dog = std::make_shared<Airplane_ObjectiveSprite>(Airplane_ObjectiveSprite{"dog", "Dog"});
    game.SetCategory(OfType(Airplane_ObjectiveType::Sprite, {dog}));
    game.ChooseCurrentObjective();
    EXPECT_FALSE(game.HasIncorrectObjective());
    EXPECT_EQ(game.GetIncorrectSprite(), dog);

    // Two colour assets of one value are one colour: no wrong colour, and no second colour for a
    // picture on a balloon of that colour.
    game._colors = {MakeColor(0x00FF00, "Green"), MakeColor(0x00FF00, "Lime")};
    game.SetCategory(OfType(Airplane_ObjectiveType::Color));
    game.ChooseCurrentObjective();
    EXPECT_FALSE(game.HasIncorrectObjective());
    EXPECT_TRUE(Airplane_Color::Same(game.GetIncorrectColor().Color, engine::Color::Hex(0x00FF00)));
    EXPECT_TRUE(Airplane_Color::Same(game.GetRandomColor(engine::Color::Hex(0x00FF00)).Color,
                                     engine::Color::Hex(0x00FF00)));
    EXPECT_TRUE(h.log.Contains("[Airplane_Manager.GetRandomColor] the game has no second colour"));

    // No colours at all: white, logged.
    game._colors.clear();
    EXPECT_EQ(game.GetRandomColor().Color, engine::Color::White());
    EXPECT_EQ(game.GetRandomColor(engine::Color::White()).Color, engine::Color::White());
    EXPECT_TRUE(h.log.Contains("[Airplane_Manager.GetRandomColor] the game has no colours"));
}

TEST_F(AirplaneObjectivesTest, NoCategoryIsGuardedRatherThanRead) {
    game.ChooseCurrentObjective();
    EXPECT_TRUE(h.log.Contains("[Airplane_Manager.ChooseCurrentObjective] no category is chosen"));
    EXPECT_EQ(game.GetIncorrectString(), "");
    EXPECT_NE(game.GetIncorrectSprite(), nullptr);
    EXPECT_FALSE(game.HasIncorrectObjective());
    game.PlayCurrentObjectiveSound();  // nothing to say, nothing read
}

TEST_F(AirplaneObjectivesTest, RandomisedPictureColoursComeFromTheGamesColours) {
    auto star = std::make_shared<Airplane_ObjectiveSprite>(Airplane_ObjectiveSprite{"star", "Star"});
    auto heart = std::make_shared<Airplane_ObjectiveSprite>(Airplane_ObjectiveSprite{"heart", "Heart"});
    auto category =
        std::make_shared<Airplane_ObjectiveCategory>(*OfType(Airplane_ObjectiveType::Sprite, {star, heart}));
    category->RandomizedSpriteColor = true;
    game._colors = {MakeColor(0xFF0000, "Red"), MakeColor(0x0000FF, "Blue")};
    game.SetCategory(category);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        game.ChooseCurrentObjective();
        seen.insert(game.GetCorrectSpriteColor().LocalizationKey);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Red", "Blue"}));
}

}  // namespace
}  // namespace Tumblewick::Games::Airplane
