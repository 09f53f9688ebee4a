/*
 * Checks who answers Instance() when several components of one type exist. With Singleton the
 * latest one created takes over, while with SingletonInitializableSystem the first keeps the place
 * until it is destroyed. The tests create components on fresh objects and step the harness after a
 * Destroy before they read Instance() again.
 */
#include "services/init/Singleton.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "services/init/SingletonInitializableSystem.hpp"

namespace {
struct Jukebox : Singleton<Jukebox> {};
// It has no Singleton of its own and so shares Jukebox::Instance(); the flag shows that the
// override ran in full, not just the base step.
struct LoudJukebox : Jukebox {
    bool ownStep = false;
    void Awake() override {
        Jukebox::Awake();
        ownStep = true;
    }
};
struct Service : SingletonInitializableSystem<Service> {
  protected:
    void Initialize() override {}
};
}  // namespace

TEST(Singleton, IsAbsentUntilCreatedAndTheLastCreatedWins) {
    engine::test::Harness h;
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    Jukebox* first = engine::GameObject::Create("a")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), first);
    Jukebox* second = engine::GameObject::Create("b")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), second);
    h.Step();
    EXPECT_TRUE(first->IsAlive() && first->gameObject()->activeSelf()) << "duplicates are kept";

    auto* loud = engine::GameObject::Create("c")->AddComponent<LoudJukebox>();
    EXPECT_EQ(Jukebox::Instance(), loud) << "a subclass registers under its base's instance";
    EXPECT_TRUE(loud->ownStep);

    engine::Object::Destroy(loud->gameObject());
    h.Step();
    // The first two jukeboxes are still there at this point, yet neither gets the place back.
    EXPECT_EQ(Jukebox::Instance(), nullptr) << "a destroyed instance reads as absent";
}

TEST(SingletonInitializableSystem, TheFirstStaysUntilDestroyedThenTheNextCreatedTakesItsPlace) {
    engine::test::Harness h;
    EXPECT_EQ(Service::Instance(), nullptr);
    Service* first = engine::GameObject::Create("a")->AddComponent<Service>();
    Service* second = engine::GameObject::Create("b")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    engine::Object::Destroy(first->gameObject());
    h.Step();
    EXPECT_EQ(Service::Instance(), nullptr) << "the second does not step in by itself";
    Service* third = engine::GameObject::Create("c")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), third);
    // Being alive shows that the second was passed over, not destroyed as a duplicate.
    EXPECT_TRUE(second->IsAlive());
}
