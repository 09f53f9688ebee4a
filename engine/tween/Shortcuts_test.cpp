/*
 * Runs the shortcuts on real objects through the test frame loop and checks the values they leave
 * behind, including after the object is destroyed or its tweens are killed.
 */
#include "engine/tween/Shortcuts.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/tween/TweenManager.hpp"

using namespace engine;

TEST(TweenShortcuts, RunInTheFrameLoopAndDieQuietlyWithTheirObject) {
    test::Harness h;
    auto* go = GameObject::Create("ball");
    Transform* t = go->transform();
    DOLocalMove(t, {100, 50, 0}, 0.5f)->SetEase(Ease::Linear);
    DOScale(t, 2.0f, 1.0f);
    h.StepSeconds(0.5f + 2 * test::Harness::kDelta);
    EXPECT_NEAR(t->localPosition().x, 100, 1e-3);
    EXPECT_NEAR(t->localPosition().y, 50, 1e-3);
    // The scale lasts 1 second, so it is still running when the half-second move has ended.
    EXPECT_TRUE(TweenManager::IsTweening(go->transform()));
    Object::Destroy(go);
    h.Step(2);  // ASan proves the scale tween never writes to the freed transform
    EXPECT_EQ(TweenManager::TotalCount(), 0);
}

TEST(TweenShortcuts, KillByObjectAndRotationBeyondAFullTurn) {
    test::Harness h;
    Transform* t = GameObject::Create("wheel")->transform();
    DORotate(t, 720, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    h.StepSeconds(0.5f);
    // Half of 720 is about 360; the limit of 300 leaves room for frame rounding.
    EXPECT_GT(t->eulerZ(), 300);
    EXPECT_EQ(DOKill(t, true), 1);
    EXPECT_NEAR(t->eulerZ(), 720, 1e-3);
}
