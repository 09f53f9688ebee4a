/*
 * Loads a second scene and checks which objects of the first are still alive.
 */
#include "services/init/PersistentObject.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

TEST(PersistentObject, KeepsItsObjectAndChildrenAcrossSceneLoadsOnceStarted) {
    engine::test::Harness h;
    // Handles read as false once their object is destroyed, so they can be tested after the load.
    engine::Handle<engine::GameObject> kept, child, plain;
    h.BuildScene([&] {
        kept = engine::GameObject::Create("kept");
        kept->AddComponent<PersistentObject>();
        child = engine::GameObject::Create("child", kept.get());
        plain = engine::GameObject::Create("plain");
    });
    // Start has to run before the next load, as it is what marks the object to be kept.
    h.Step();
    h.BuildScene([] {}, "Next");
    h.Step();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child);
    EXPECT_FALSE(plain);
}
