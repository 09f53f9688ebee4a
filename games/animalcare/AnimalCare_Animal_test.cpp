// The animal: how much dirt it brings and where (never twice running on one part, always inside the
// part's outline, and a placement that gives up on an outline it cannot hit), colours that change
// together, its celebration, and the warning for an animal without a head.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "games/animalcare/AnimalCare_TestScene.hpp"

namespace Tumblewick::Games::AnimalCare {
namespace {

using P = AnimalCare_Phase;

struct AnimalDirt : test::AnimalCareScene {
    AnimalCare_Animal* animal = nullptr;
    AnimalCare_CleanableObjectsGestor* gestor = nullptr;

    void SetUp() override {
        Build();
        ASSERT_TRUE(WaitForPhase(P::Water));
        animal = game->animal();
        gestor = game->CleanableObjectsGestor.get();
    }
    // The parts the spots of a new dirt went to, in order.
    std::vector<AnimalCare_AnimalPart*> NewDirt() {
        gestor->Initialize();
        animal->Initialize();
        std::vector<AnimalCare_AnimalPart*> parts;
        for (const auto& spot : gestor->active())
            parts.push_back(spot->gameObject()->parent()->parent()->GetComponent<AnimalCare_AnimalPart>());
        return parts;
    }
};

TEST_F(AnimalDirt, TwoToFourSpotsNeverTwiceRunningOnOnePartAndAllInsideTheOutline) {
    animal->_amountOfInitialDirtRange = {2, 5};
    std::set<std::size_t> counts;
    for (int i = 0; i < 60; ++i) {
        std::vector<AnimalCare_AnimalPart*> parts = NewDirt();
        counts.insert(parts.size());
        for (std::size_t k = 1; k < parts.size(); ++k) EXPECT_NE(parts[k], parts[k - 1]);
        for (const auto& spot : gestor->active()) {
            AnimalCare_AnimalPart* part =
                spot->gameObject()->parent()->parent()->GetComponent<AnimalCare_AnimalPart>();
            part->_collider->setEnabled(true);
            EXPECT_TRUE(part->_collider->OverlapPoint(spot->transform()->position()))
                << part->gameObject()->name();
            part->_collider->setEnabled(false);
        }
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));

    // With one part that may get dirt, every spot lands on it.
    animal->_animalPartsThatCanHaveDirt.resize(1);
    for (AnimalCare_AnimalPart* part : NewDirt())
        EXPECT_EQ(part, animal->_animalPartsThatCanHaveDirt[0].get());
}

// An outline that misses its part's rectangle would never give a spot: the search gives up, says so,
// and the spot goes to the part's centre.
TEST_F(AnimalDirt, AnOutlineOutsideItsRectangleStopsTheSearchAtTheCap) {
    AnimalCare_AnimalPart* part = animal->_animalPartsThatCanHaveDirt[0].get();
    part->_collider->setPoints({{5000, 5000}, {5100, 5000}, {5100, 5100}});
    gestor->Initialize();
    part->AddDirt(animal->_dirtConfig);
    ASSERT_EQ(gestor->active().size(), 1u);
    EXPECT_EQ(engine::RectTransform::Of(gestor->active()[0]->gameObject())->anchoredPosition(),
              (engine::Vec2{0, 0}));
    EXPECT_TRUE(h.log.Contains("no spot inside the outline"));
    EXPECT_FALSE(part->_collider->enabled()) << "the outline is on only while dirt is placed";
}

TEST_F(AnimalDirt, CelebratingPlaysBothBurstsAndTheCleanLookShines) {
    animal->PlayCelebrateAnimation();
    h.Step(2);
    EXPECT_TRUE(animal->_celebrationParticles->isPlaying());
    EXPECT_TRUE(animal->_reactionParticles->IsPlaying());
    EXPECT_FALSE(animal->_shineParticlesObject->activeSelf());
    animal->SetCleanVisuals();
    EXPECT_TRUE(animal->_shineParticlesObject->activeSelf());
    AnimalCare_AnimalPart* head = animal->Head();
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->_shineAnimatedObject->gameObject()->activeSelf());
    h.StepSeconds(2);
    EXPECT_FALSE(head->_shineAnimatedObject->gameObject()->activeSelf())
        << "off again when its shine is over";
}

TEST(AnimalCareColors, AllPicturesOfAnAnimalChangeToTheSameVariation) {
    engine::test::Harness h;
    AnimalCare_AnimalColors* colors = nullptr;
    h.BuildScene([&] {
        auto* go = engine::GameObject::Create("Animal");
        colors = go->AddComponent<AnimalCare_AnimalColors>();
        colors->NumberOfVariations = 2;
        auto* a = engine::CreateUIObject("A", go)->AddComponent<engine::Image>();
        auto* b = engine::CreateUIObject("B", go)->AddComponent<engine::Image>();
        colors->_coloredImages = {{a, {engine::Color::Hex(0xFF0000), engine::Color::Hex(0x0000FF)}},
                                  {b, {engine::Color::Hex(0xFFC0CB), engine::Color::Hex(0xADD8E6)}}};
    });
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        colors->ChooseRandomVariation();
        seen.insert(colors->currentVariation());
        engine::Color a = colors->_coloredImages[0].Image->color, b = colors->_coloredImages[1].Image->color;
        if (a == engine::Color::Hex(0xFF0000))
            EXPECT_EQ(b, engine::Color::Hex(0xFFC0CB));
        else
            EXPECT_EQ(b, engine::Color::Hex(0xADD8E6));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(AnimalCareAnimal, AnAnimalWithoutAHeadSaysSo) {
    engine::test::Harness h;
    h.BuildScene([] {
        auto* go = engine::GameObject::Create("Headless");
        go->AddComponent<AnimalCare_Animal>();
    });
    EXPECT_TRUE(h.log.Contains("WARNING! This animal is missing its head, which is probably unhealthy!"));
    EXPECT_TRUE(h.log.Contains("Set IsHead to true in its head AnimalPart component and reasign it again."));
}

}  // namespace
}  // namespace Tumblewick::Games::AnimalCare
