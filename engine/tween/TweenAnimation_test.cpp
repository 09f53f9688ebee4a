/*
 * Drives the component through its public calls in a stepped frame loop and checks the object's
 * transform after each. The tests cover replay in both directions, a component with no factory
 * set, and a changed end value. Each wait is longer than delay plus duration, so the checks see
 * settled values.
 */
#include "engine/tween/TweenAnimation.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/tween/Shortcuts.hpp"

using namespace engine;

namespace {
TweenAnimation* Grow(GameObject* go, bool autoPlay) {
    auto* a = go->AddComponent<TweenAnimation>();
    a->animation = [](GameObject* g, float d) { return DOScale(g->transform(), 2.0f, d); };
    a->duration = 0.5f;
    a->delay = 0.25f;
    a->ease = Ease::Linear;
    a->autoPlay = autoPlay;
    return a;
}
}  // namespace

TEST(TweenAnimation, ReplaysForwardAndBackwardsAndReportsItsLength) {
    test::Harness h;
    TweenAnimation* anim = nullptr;
    h.BuildScene([&] { anim = Grow(GameObject::Create("panel"), false); });
    EXPECT_FLOAT_EQ(anim->totalDuration(), 0.75f);
    int completions = 0;
    anim->onComplete.Add([&] { ++completions; });
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(anim->transform()->localScale().x, 1);  // not auto-played

    anim->DORestart();
    h.StepSeconds(1);
    EXPECT_NEAR(anim->transform()->localScale().x, 2, 1e-3);
    EXPECT_EQ(completions, 1);

    // Works only because the finished tween was kept alive. The way back doesn't wait for the
    // delay and doesn't raise the completion count, which is why the last check expects 2, not 3.
    anim->DOPlayBackwards();
    h.StepSeconds(1);
    EXPECT_NEAR(anim->transform()->localScale().x, 1, 1e-3);

    anim->DORestart();
    // Completes in the same frame as the restart, skipping the delay, so no step is needed before
    // the checks.
    anim->DOComplete();
    EXPECT_NEAR(anim->transform()->localScale().x, 2, 1e-3);
    EXPECT_EQ(completions, 2);
}

TEST(TweenAnimation, WithoutAnAnimationWarnsAndDoesNothing) {
    test::Harness h;
    auto* anim = GameObject::Create("empty")->AddComponent<TweenAnimation>();
    anim->DORestart();
    anim->DOPlayBackwards();
    EXPECT_TRUE(h.log.Contains("has no animation set"));
    EXPECT_FALSE(anim->isPlaying());
}

TEST(TweenAnimation, AnEndValueSettingIsUsedAndANewOneRebuildsTheTween) {
    test::Harness h;
    TweenAnimation* anim = nullptr;
    h.BuildScene([&] {
        anim = GameObject::Create("cover")->AddComponent<TweenAnimation>();
        anim->animationTo = [](GameObject* g, Vec3 to, float d) {
            return DOLocalMove(g->transform(), to, d);
        };
        anim->endValue = {10, 0, 0};
        anim->duration = 0.5f;
        anim->autoPlay = false;
    });
    anim->DORestart();
    h.StepSeconds(0.6f);
    EXPECT_EQ(anim->transform()->localPosition(), Vec3(10, 0, 0));

    anim->SetEndValue({0, -30, 0});
    // The old tween is gone, so this builds one towards the new end value; replaying the old one
    // would end at (10, 0, 0) again.
    anim->DORestart();
    h.StepSeconds(0.6f);
    EXPECT_EQ(anim->transform()->localPosition(), Vec3(0, -30, 0));
}
