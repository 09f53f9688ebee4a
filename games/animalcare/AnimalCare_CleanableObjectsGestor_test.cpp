// The cleanable objects and their pool: the cap that recycles one of the older half, the half-washed
// fade, the reach of the hose, removals that never pool an object twice, and a new round that takes back
// whatever the last one left on the animal.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "games/animalcare/AnimalCare_TestScene.hpp"
#include "games/animalcare/AnimalCare_WaterTool.hpp"

namespace Tumblewick::Games::AnimalCare {
namespace {

using P = AnimalCare_Phase;
using Handle = AnimalCare_CleanableObjectsGestor::ObjectHandle;

struct CleanableObjects : test::AnimalCareScene {
    AnimalCare_CleanableObjectsGestor* gestor = nullptr;
    AnimalCare_AnimalPart* body = nullptr;

    void SetUp() override {
        Build();
        ASSERT_TRUE(WaitForPhase(P::Water));
        gestor = game->CleanableObjectsGestor.get();
        body = h.Find("Part_Body")->GetComponent<AnimalCare_AnimalPart>();
    }
    static AnimalCare_CleanableObjectConfigPtr Config(float timeToClean = 1, float lifetime = 0) {
        auto c = std::make_shared<AnimalCare_CleanableObjectConfig>();
        c->TimeToClean = timeToClean;
        c->DistanceToClean = 50;
        c->PossibleSprites = {"AnimalCare_Dirt"};
        c->PossibleColors = {engine::Color::White()};
        c->HasLifetime = lifetime > 0;
        c->Lifetime = lifetime;
        return c;
    }
    int InPool(AnimalCare_CleanableObject* object) const {
        const auto& pool = gestor->pool();
        return static_cast<int>(std::count(pool.begin(), pool.end(), Handle(object)));
    }
    bool IsActive(AnimalCare_CleanableObject* object) const {
        auto active = gestor->active();
        return std::find(active.begin(), active.end(), Handle(object)) != active.end();
    }
};

TEST_F(CleanableObjects, AtTheCapOneOfTheOlderHalfMovesToTheNewPlace) {
    gestor->Initialize();  // the animal's own dirt goes back to the pool
    ASSERT_EQ(gestor->_cleanableObjectsLimit, 100);
    for (int i = 0; i < 100; ++i) ASSERT_NE(body->SpawnCleanableObject(Config()), nullptr);
    std::vector<Handle> before = gestor->active();
    ASSERT_EQ(before.size(), 100u);
    std::size_t pooled = gestor->pool().size();
    for (int spawn = 0; spawn < 20; ++spawn) {
        std::vector<Handle> active = gestor->active();
        std::vector<Handle> older(active.begin(), active.begin() + 50);
        AnimalCare_CleanableObject* moved = body->SpawnCleanableObject(Config());
        EXPECT_NE(std::find(older.begin(), older.end(), Handle(moved)), older.end())
            << "one of the 50 oldest";
        EXPECT_EQ(gestor->active().size(), 100u);
        EXPECT_EQ(gestor->active().back(), Handle(moved)) << "now the newest";
        EXPECT_TRUE(moved->gameObject()->activeSelf());
    }
    EXPECT_EQ(gestor->pool().size(), pooled) << "nothing new was made";
}

// TimeToClean 2: a second in reach is half faded (halfway to 0.15), out of reach it stays so, and one
// more second in reach washes it off. One just outside the reach is left alone.
TEST_F(CleanableObjects, TheHoseFadesWhatIsInReachAndWashesItOffOverItsCleaningTime) {
    auto* water = dynamic_cast<AnimalCare_WaterTool*>(Tool("Water"));
    ASSERT_NE(water, nullptr);
    Press(Centre("Tool_Water"));
    h.StepSeconds(0.5f);  // held still
    engine::Vec3 spot = water->CleaningSpotTransform->position();
    // On a still parent (the animal sways), and the animal keeps its own dirt so nothing celebrates.
    engine::GameObject* still = h.Find("Stage");
    AnimalCare_CleanableObject* washed = gestor->SpawnCleanableObject(Config(2), still);
    AnimalCare_CleanableObject* beyond = gestor->SpawnCleanableObject(Config(2), still);
    auto place = [&](AnimalCare_CleanableObject* o, engine::Vec3 at) { o->transform()->setPosition(at); };
    place(washed, spot);
    place(beyond, spot + engine::Vec3{52, 0, 0});
    h.StepSeconds(1);
    EXPECT_NEAR(washed->_image->color.a, 1 + (0.15f - 1) * 0.5f, 0.03f);
    EXPECT_EQ(beyond->timeBeenCleaned(), 0) << "just outside the reach";
    place(washed, spot + engine::Vec3{300, 0, 0});
    float half = washed->_image->color.a;
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(washed->_image->color.a, half) << "out of reach it keeps its fade";
    place(washed, spot);
    h.StepSeconds(1.1f);
    EXPECT_FALSE(IsActive(washed));
    EXPECT_FALSE(washed->gameObject()->activeSelf());
    EXPECT_EQ(InPool(washed), 1);
    EXPECT_TRUE(IsActive(beyond));
    Release();
    // Let go, the hose washes nothing.
    place(beyond, water->CleaningSpotTransform->position());
    h.StepSeconds(0.5f);
    EXPECT_EQ(beyond->timeBeenCleaned(), 0);
}

// An object washed off or recycled at the cap before its lifetime ends is never pooled a second time
// when that lifetime would have ended, and the object it has become meanwhile stays on the animal.
TEST_F(CleanableObjects, AnEndedLifetimeNeverPoolsAnObjectTwice) {
    gestor->Initialize();
    AnimalCare_CleanableObject* early = body->SpawnCleanableObject(Config(1, 0.5f));
    gestor->RemoveCleanableObject(early);  // washed off before its lifetime ends
    gestor->RemoveCleanableObject(early);
    EXPECT_EQ(InPool(early), 1);
    AnimalCare_CleanableObject* again = nullptr;
    for (int i = 0; i < 20 && again != early; ++i) again = body->SpawnCleanableObject(Config());
    ASSERT_EQ(again, early) << "handed out again from the pool";
    h.StepSeconds(1);
    EXPECT_TRUE(IsActive(again)) << "the old lifetime does not take the new object away";
    EXPECT_EQ(InPool(again), 0);

    // Recycled at the cap: the lifetime of what it was is dropped too.
    gestor->Initialize();
    gestor->_cleanableObjectsLimit = 2;
    AnimalCare_CleanableObject* first = body->SpawnCleanableObject(Config(1, 0.5f));
    body->SpawnCleanableObject(Config(1, 0.5f));
    AnimalCare_CleanableObject* moved = body->SpawnCleanableObject(Config());
    EXPECT_EQ(moved, first) << "the older half of two is the first";
    h.StepSeconds(1);
    EXPECT_TRUE(IsActive(moved));
    EXPECT_EQ(InPool(moved), 0);
    EXPECT_EQ(gestor->active().size(), 1u) << "the other one's lifetime ended";
    gestor->_cleanableObjectsLimit = 100;

    // An object that lives its lifetime goes back once.
    AnimalCare_CleanableObject* lived = body->SpawnCleanableObject(Config(1, 0.3f));
    h.StepSeconds(0.5f);
    EXPECT_FALSE(IsActive(lived));
    EXPECT_EQ(InPool(lived), 1);
}

// Brush marks have no washing phase after them: a new round takes them back instead of leaving them on
// the animal that leaves (and on it when its turn comes again).
TEST_F(CleanableObjects, ANewRoundTakesBackWhatTheLastOneLeftOnTheAnimal) {
    gestor->Initialize();
    std::vector<AnimalCare_CleanableObject*> marks;
    for (int i = 0; i < 5; ++i) marks.push_back(body->SpawnCleanableObject(Config()));
    EXPECT_FALSE(gestor->IsClean());
    gestor->Initialize();
    EXPECT_TRUE(gestor->IsClean());
    for (AnimalCare_CleanableObject* mark : marks) {
        EXPECT_FALSE(mark->gameObject()->activeSelf());
        EXPECT_EQ(InPool(mark), 1);
    }
}

}  // namespace
}  // namespace Tumblewick::Games::AnimalCare
