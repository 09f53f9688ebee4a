// The animal-care rounds played by a finger: the animals in turn (three, or a single one), a clean animal,
// each tool's rule for ending its phase, the glide home, the names a script uses, and the hints.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectSpawnerTool.hpp"
#include "games/animalcare/AnimalCare_TestScene.hpp"
#include "games/animalcare/AnimalCare_TreatTool.hpp"
#include "games/animalcare/AnimalCare_WaterTool.hpp"
#include "services/audio/AudioManager.hpp"

namespace Tumblewick::Games::AnimalCare {
namespace {

using test::AnimalCareScene;
using P = AnimalCare_Phase;

struct AnimalCareRounds : AnimalCareScene {
    // Plays the phases by the tools' own operations, as a finger would end them.
    void FinishRound() {
        ASSERT_TRUE(WaitForPhase(P::Water));
        game->CleanableObjectsGestor->Initialize();  // washed clean
        ASSERT_TRUE(WaitForPhase(P::Soap));
        FinishSpawning("Soap");
        ASSERT_TRUE(WaitForPhase(P::Water2));
        game->CleanableObjectsGestor->Initialize();
        ASSERT_TRUE(WaitForPhase(P::Brush));
        FinishSpawning("Brush");
        ASSERT_TRUE(WaitForPhase(P::Treat));
        Carry("Treat", AnimalCare_Manager::kHeadInPlayName);
        ASSERT_TRUE(h.StepUntil([&] { return game->phase() == P::Count; }, 10));
        Release();
        ASSERT_TRUE(h.StepUntil([&] { return game->phase() == P::None; }, 40)) << "the next round has begun";
    }
    void FinishSpawning(const std::string& kind) {
        Carry(kind, "Animal");
        Scrub("Animal", 3);
        Release();
    }
};

TEST_F(AnimalCareRounds, ThreeAnimalsComeInTurnAndTheFourthRoundBringsBackTheFirstWithNewLooks) {
    Build();
    ASSERT_EQ(game->_possibleAnimals.size(), 3u);
    std::vector<AnimalCare_Animal*> seen;
    std::vector<int> variations;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(WaitForPhase(P::Water)) << "round " << round + 1;
        seen.push_back(game->animal());
        EXPECT_EQ(game->animal()->gameObject()->name(), "Animal");
        EXPECT_TRUE(game->animal()->gameObject()->activeInHierarchy());
        EXPECT_NE(h.Find("AnimalHead"), nullptr);
        EXPECT_FALSE(game->CleanableObjectsGestor->IsClean()) << "it came in dirty";
        if (round == 3) break;
        SCOPED_TRACE("round " + std::to_string(round + 1));
        FinishRound();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(seen[0], game->_possibleAnimals[0].get());
    EXPECT_EQ(seen[1], game->_possibleAnimals[1].get());
    EXPECT_EQ(seen[2], game->_possibleAnimals[2].get());
    EXPECT_EQ(seen[3], seen[0]);
    // The one that left is away and has its own name back.
    EXPECT_FALSE(seen[2]->gameObject()->activeSelf());
    EXPECT_EQ(seen[2]->gameObject()->name(), "Animal_Pig");
    EXPECT_EQ(seen[2]->Head()->gameObject()->name(), "Part_Head");
}

// A list of one: the animal walks out and comes back in for the next round instead of being sent away
// as it arrives, and the round goes on.
TEST_F(AnimalCareRounds, ASingleAnimalComesBackForTheNextRound) {
    Build(false, [](AnimalCare_Manager& g) {
        for (std::size_t i = 1; i < g._possibleAnimals.size(); ++i)
            g._possibleAnimals[i]->gameObject()->SetActive(false);
        g._possibleAnimals.resize(1);
    });
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(WaitForPhase(P::Water)) << "round " << round + 1;
        AnimalCare_Animal* animal = game->animal();
        ASSERT_EQ(animal, game->_possibleAnimals[0].get());
        EXPECT_TRUE(animal->gameObject()->activeInHierarchy());
        EXPECT_NEAR(engine::RectTransform::Of(animal->gameObject())->anchoredPosition().x,
                    animal->_inScreenPosition, 1);
        if (round == 0) FinishRound();
        if (HasFatalFailure()) return;
    }
    h.StepSeconds(2);
    EXPECT_TRUE(game->animal()->gameObject()->activeInHierarchy()) << "still there after its entrance";
}

TEST_F(AnimalCareRounds, AnAnimalWithNoDirtIsDoneWithTheFirstWashAsSoonAsTheHoseComes) {
    Build(false, [](AnimalCare_Manager& g) {
        for (auto& animal : g._possibleAnimals) animal->_amountOfInitialDirtRange = {0, 1};
    });
    // The entrance takes 1.6 s; the hose's phase is over within the frame its tool comes.
    ASSERT_TRUE(h.StepUntil([&] { return game->phase() != P::None; }, 5));
    EXPECT_TRUE(game->IsAnimalClean());
    EXPECT_EQ(game->phase(), P::Soap);
    EXPECT_TRUE(Tool("Water")->HasCompletedObjective());
    EXPECT_TRUE(WaitForPhase(P::Soap));
    EXPECT_EQ(game->activeTool(), Tool("Soap"));
}

// The hose ends its phase when it is let go with the animal clean: holding it keeps the phase open.
TEST_F(AnimalCareRounds, TheHoseWashesTheDirtOffAndItsPhaseEndsOnlyWhenItIsLetGo) {
    Build();
    ASSERT_TRUE(WaitForPhase(P::Water));
    Carry("Water", "Animal");
    Scrub("Animal", 6);
    Scrub("AnimalHead", 3);
    ASSERT_TRUE(game->IsAnimalClean()) << game->CleanableObjectsGestor->active().size() << " spots left";
    EXPECT_TRUE(Tool("Water")->HasCompletedObjective());
    h.StepSeconds(1);
    EXPECT_EQ(game->phase(), P::Water) << "held, the phase stays";
    // A tool whose job is done stays where it was let go, until it slides away.
    auto* water = engine::RectTransform::Of(Tool("Water")->gameObject());
    engine::Vec2 letGo = water->anchoredPosition();
    Release();
    EXPECT_LT(engine::Vec2::Distance(water->anchoredPosition(), letGo), 5);
    EXPECT_GT(engine::Vec2::Distance(letGo, Tool("Water")->_tweenAnimations->ShowingPosition), 100);
    EXPECT_TRUE(h.StepUntil([&] { return game->phase() == P::Soap; }, 1));
}

// The spawner's 25th object ends its job; it keeps leaving objects while held; its phase moves on only
// once it is let go.
TEST_F(AnimalCareRounds, TheSoapLeavesFoamAlongTheFingerAndTheTwentyFifthEndsItsJob) {
    Build();
    ASSERT_TRUE(WaitForPhase(P::Water));
    game->CleanableObjectsGestor->Initialize();
    ASSERT_TRUE(WaitForPhase(P::Soap));
    auto* soap = dynamic_cast<AnimalCare_CleanableObjectSpawnerTool*>(Tool("Soap"));
    ASSERT_NE(soap, nullptr);
    Carry("Soap", "Animal");
    EXPECT_GE(soap->spawnsCount(), 1) << "one at once on touching the animal";
    for (int i = 0; i < 600 && soap->spawnsCount() < 30; ++i) {
        Scrub("Animal", 0.05f);
        if (soap->spawnsCount() < 25) {
            EXPECT_FALSE(soap->HasCompletedObjective()) << soap->spawnsCount();
        }
    }
    EXPECT_TRUE(soap->HasCompletedObjective());
    EXPECT_GE(soap->spawnsCount(), 30) << "foam keeps coming while the soap is held";
    EXPECT_GE(static_cast<int>(game->CleanableObjectsGestor->active().size()), 30);
    EXPECT_EQ(game->phase(), P::Soap);
    Release();
    EXPECT_TRUE(WaitForPhase(P::Water2, 2));
    EXPECT_EQ(game->activeTool(), Tool("Water")) << "one hose for both washes";
}

// With sound effects off the hose runs no water sound, but its jet plays and it still washes.
TEST_F(AnimalCareRounds, WithEffectsOffTheHoseIsSilentButStillWashes) {
    engine::Prefs::SetInt(Quenzibo::AudioManager::kSfxKey, 0);
    Build();
    ASSERT_TRUE(WaitForPhase(P::Water));
    auto* water = dynamic_cast<AnimalCare_WaterTool*>(Tool("Water"));
    ASSERT_NE(water, nullptr);
    Carry("Water", "Animal");
    EXPECT_TRUE(water->_particles->isPlaying());
    EXPECT_FALSE(water->_audioSource->isPlaying());
    Scrub("Animal", 6);
    Scrub("AnimalHead", 3);
    EXPECT_TRUE(game->IsAnimalClean());
    Release();
    EXPECT_FALSE(water->_particles->isEmitting());
}

// Dropped before its job is done, a tool glides home in 0.15 s and stands straight again.
TEST_F(AnimalCareRounds, AToolLetGoEarlyGlidesHomeQuicklyAndStraightens) {
    Build();
    ASSERT_TRUE(WaitForPhase(P::Water));
    AnimalCare_Tool* water = Tool("Water");
    Press(Centre("Tool_Water"));
    MoveTo({300, 300}, 0.2f);  // a fast sideways drag tilts it
    EXPECT_NE(water->transform()->localEulerZ(), 0);
    Release();
    h.StepSeconds(0.2f);
    auto* rect = engine::RectTransform::Of(water->gameObject());
    EXPECT_NEAR(rect->anchoredPosition().x, water->_tweenAnimations->ShowingPosition.x, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().y, water->_tweenAnimations->ShowingPosition.y, 0.5f);
    EXPECT_NEAR(water->transform()->localEulerZ(), 0, 0.5f);
    EXPECT_EQ(game->phase(), P::Water);
}

// The treat is eaten only at the head; away from it eating pauses on its frame; the phase ends 1.5 s
// after the last bite though the child still holds it, and the round ends.
TEST_F(AnimalCareRounds, TheTreatIsEatenAtTheHeadOnlyAndThePhaseEndsAMomentAfterTheLastBite) {
    Build();
    ASSERT_TRUE(WaitForPhase(P::Water));
    game->CleanableObjectsGestor->Initialize();
    for (P phase : {P::Soap, P::Water2, P::Brush}) {
        ASSERT_TRUE(WaitForPhase(phase));
        if (phase == P::Water2) {
            game->CleanableObjectsGestor->Initialize();
            continue;
        }
        auto* spawner = dynamic_cast<AnimalCare_CleanableObjectSpawnerTool*>(game->activeTool());
        Carry(phase == P::Soap ? "Soap" : "Brush", "Animal");
        while (spawner->spawnsCount() < 25) Scrub("Animal", 0.5f);
        Release();
    }
    ASSERT_TRUE(WaitForPhase(P::Treat));
    auto* treat = dynamic_cast<AnimalCare_TreatTool*>(Tool("Treat"));
    ASSERT_NE(treat, nullptr);
    Carry("Treat", "Part_Body");
    h.StepSeconds(1);
    EXPECT_EQ(treat->currentFrame(), 0) << "the body does not eat";
    MoveTo(Centre("AnimalHead"));
    h.StepSeconds(1);
    int frame = treat->currentFrame();
    EXPECT_GE(frame, 1);
    MoveTo({100, 600});
    h.StepSeconds(1);
    EXPECT_EQ(treat->currentFrame(), frame) << "away from the head eating pauses";
    MoveTo(Centre("AnimalHead"));
    ASSERT_TRUE(h.StepUntil([&] { return treat->finishedEating(); }, 3));
    h.Step();
    EXPECT_TRUE(treat->HasCompletedObjective());
    h.StepSeconds(1.3f);
    EXPECT_EQ(game->phase(), P::Treat);
    EXPECT_TRUE(h.StepUntil([&] { return game->phase() == P::Count; }, 0.4f));
    EXPECT_FALSE(treat->Grabbed()) << "hidden, it is dropped";
    EXPECT_TRUE(h.StepUntil([&] { return game->isRoundCompleted(); }, 2));
    Release();
}

// A reminder in the soap phase says the encouragement and shows the hint; every later tool of that
// round starts its hint when it comes, without the encouragement.
TEST_F(AnimalCareRounds, AReminderKeepsTheHintsOnForTheRestOfTheRound) {
    Build();
    ASSERT_TRUE(WaitForPhase(P::Water));
    game->CleanableObjectsGestor->Initialize();
    ASSERT_TRUE(WaitForPhase(P::Soap));
    EXPECT_FALSE(game->IsInTutorialRoutine);
    game->RemindTutorial();
    EXPECT_TRUE(game->inFirstTutorial());
    EXPECT_TRUE(game->IsInTutorialRoutine);
    EXPECT_FALSE(game->InputEnabled()) << "the encouragement is heard first";
    ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled() && h.Find("Scale") != nullptr; }, 12))
        << "then the hand points at the soap";
    FinishSpawning("Soap");
    ASSERT_TRUE(WaitForPhase(P::Water2));
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 2))
        << "the hose's hint starts by itself";
    EXPECT_TRUE(game->InputEnabled()) << "no encouragement this time";
}

}  // namespace
}  // namespace Tumblewick::Games::AnimalCare
