/*
 * Checks that the platform flag takes effect before other components wake. One object is flagged
 * for iOS only and one for Android, and probes count the Awake calls on both and on a child of the
 * hidden one.
 */
#include "services/init/ActivateOnBuildTarget.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"

using Quenzibo::ActivateOnBuildTarget;

namespace {
struct Probe : engine::Component {
    int awoken = 0;
    void Awake() override { ++awoken; }
};
}  // namespace

TEST(ActivateOnBuildTarget, AnAndroidBuildHidesObjectsNotMeantForAndroidBeforeAnythingElseRuns) {
    engine::test::Harness h;
    Probe *onObject = nullptr, *onChild = nullptr, *onShown = nullptr;
    engine::GameObject *hidden = nullptr, *shown = nullptr;
    h.BuildScene([&] {
        hidden = engine::GameObject::Create("ios only");
        onObject = hidden->AddComponent<Probe>();  // added first, but runs after the build-target check
        auto* target = hidden->AddComponent<ActivateOnBuildTarget>();
        target->iOS = true;
        // The child is not switched off itself; it stays asleep because its parent is inactive.
        onChild = engine::GameObject::Create("child", hidden)->AddComponent<Probe>();

        shown = engine::GameObject::Create("android");
        shown->AddComponent<ActivateOnBuildTarget>()->android = true;
        onShown = shown->AddComponent<Probe>();
    });
    h.Step();
    EXPECT_FALSE(hidden->activeSelf());
    // Zero shows the order too: had the probe run first, it would have counted 1 before the object
    // was switched off.
    EXPECT_EQ(onObject->awoken, 0);
    EXPECT_EQ(onChild->awoken, 0);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(onShown->awoken, 1);
}
