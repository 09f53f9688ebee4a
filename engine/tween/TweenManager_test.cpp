/*
 * Makes tweens through the fixture, steps the manager by hand and checks kills, counts, defaults
 * and random draws. The manager's list keeps tweens alive, so several tests drop the handle and
 * watch a tween only through a captured variable or a counter. That list and the defaults are
 * static state shared by the whole process; the fixture resets them around each test, so a test
 * may change defaults, seed or random source without putting them back.
 */
#include "engine/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using TweenManagerTest = test::TweenFixture;
using test::FloatTo;

TEST_F(TweenManagerTest, KillsByTargetOrIdAndAnswersIsTweening) {
    int a = 0, b = 0;  // stand-ins for two animated objects
    float x = 0, y = 0, z = 0;
    int kills = 0;
    FloatTo(x, 1, 1)->SetTarget(&a)->OnKill([&] { ++kills; });
    FloatTo(y, 1, 1)->SetTarget(&a)->SetId("wobble");
    auto onB = FloatTo(z, 1, 1)->SetTarget(&b);
    EXPECT_TRUE(TweenManager::IsTweening(&a));
    onB->Pause();
    EXPECT_TRUE(TweenManager::IsTweening(&b));
    EXPECT_FALSE(TweenManager::IsTweening(&b, true));  // paused: not playing

    // Completing first writes the end value, so y is exactly 1. The kill also removes this tween
    // from later matches on &a, which is why Kill(&a) then answers 1 and not 2.
    EXPECT_EQ(TweenManager::KillById("wobble", true), 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(TweenManager::Kill(&a), 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(TweenManager::IsTweening(&a));
    EXPECT_TRUE(onB->IsActive());
    EXPECT_EQ(TweenManager::Kill(nullptr), 0);
    EXPECT_TRUE(log.Contains("[TweenManager.Kill] no target given"));
    EXPECT_FALSE(TweenManager::IsTweening(nullptr));
}

TEST_F(TweenManagerTest, KillByTargetFindsOnlyTweensThatAreNotInsideASequence) {
    int a = 0;
    float x = 0;
    auto sequence = Sequence::Create();
    sequence->Append(FloatTo(x, 1, 1)->SetTarget(&a));
    // Count and kill both skip nested tweens, so the child's own target matches nothing. Once the
    // sequence carries the key, Kill answers 1 for the sequence itself.
    EXPECT_FALSE(TweenManager::IsTweening(&a));
    EXPECT_EQ(TweenManager::Kill(&a), 0);
    sequence->SetTarget(&a);
    EXPECT_EQ(TweenManager::Kill(&a), 1);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenManagerTest, TweenOfAnExpiredTargetIsKilledWithoutTouchingIt) {
    struct Thing {
        float value = 0;
    };
    auto first = std::make_shared<Thing>();
    auto second = std::make_shared<Thing>();
    auto paused = std::make_shared<Thing>();
    int kills = 0;
    auto tweenOf = [&](const std::shared_ptr<Thing>& thing) {
        // The accessors hold a raw pointer because a captured shared_ptr would keep the thing
        // alive, and its token could not expire.
        Thing* raw = thing.get();
        return Tween::To([raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 10.0f, 1)
            ->SetTarget(raw, thing)
            ->OnKill([&] { ++kills; });
    };
    // The first tween's update destroys the second target mid-pass, before its tween's turn.
    tweenOf(first)->OnUpdate([&] { second.reset(); });
    auto secondTween = tweenOf(second);
    tweenOf(paused)->Pause();
    const void* pausedKey = paused.get();
    // The pass checks the target's lifetime before it checks for playing, so even this paused
    // tween is killed.
    paused.reset();
    TweenManager::Update(0.5f, 0.5f);  // AddressSanitizer reports any touch of the freed things
    EXPECT_FALSE(secondTween->IsActive());
    EXPECT_FALSE(TweenManager::IsTweening(pausedKey));
    EXPECT_EQ(kills, 0);  // silently
    EXPECT_EQ(TweenManager::TotalCount(), 1);
    // No ease is set, so the default OutQuad applies: half time gives 1 - 0.5 * 0.5 = 0.75, and
    // 0.75 * 10 = 7.5.
    EXPECT_NEAR(first->value, 7.5f, 1e-4);

    float x = 0;
    std::weak_ptr<void> expired;
    {
        auto gone = std::make_shared<int>(0);
        expired = gone;
    }
    auto never = FloatTo(x, 1, 1)->SetTarget(&x, expired);
    auto untracked = FloatTo(x, 1, 1)->SetTarget(&x);  // no token: nothing to watch
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_FALSE(never->IsActive());
    EXPECT_TRUE(untracked->IsActive());
}

TEST_F(TweenManagerTest, CountsPlayingAndTotalTweens) {
    float x = 0;
    auto a = FloatTo(x, 1, 1);
    FloatTo(x, 1, 1)->SetDelay(5);  // waiting counts as playing
    FloatTo(x, 1, 1)->Pause();
    EXPECT_EQ(TweenManager::TotalCount(), 3);
    EXPECT_EQ(TweenManager::PlayingCount(), 2);
    // Counts take active tweens only, so the killed one vanishes from them at once, although the
    // list holds it until an update ends.
    a->Kill();
    EXPECT_EQ(TweenManager::TotalCount(), 2);
    EXPECT_EQ(TweenManager::KillAll(), 2);
    EXPECT_EQ(TweenManager::TotalCount(), 0);
}

TEST_F(TweenManagerTest, DefaultAutoKillCanBeTurnedOffAndResetRestoresIt) {
    TweenManager::SetDefaultAutoKill(false);
    TweenManager::SetDefaultEase(Ease::InBounce);
    float x = 0;
    auto tween = FloatTo(x, 1, 1);
    TweenManager::Update(2, 2);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    // Reset also kills a tween that finished and was kept, so the handle held here goes inactive.
    TweenManager::Reset();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(TweenManager::DefaultAutoKill());
    EXPECT_EQ(TweenManager::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenManagerTest, UpdateAndResetRefuseToRunFromInsideACallback) {
    float x = 0, y = 0;
    FloatTo(x, 10, 1)->OnUpdate([] {
        // The manager's updating flag makes it refuse both calls. A nested second would have
        // carried y to 10, and a reset would have emptied the list.
        TweenManager::Update(1, 1);
        TweenManager::Reset();
    });
    FloatTo(y, 10, 1);
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_TRUE(log.Contains("[TweenManager.Update] called from inside a tween update"));
    EXPECT_TRUE(log.Contains("[TweenManager.Reset] not allowed"));
    EXPECT_NEAR(y, 5, 1e-4);  // moved once, by this frame only
    EXPECT_EQ(TweenManager::TotalCount(), 2);
}

TEST_F(TweenManagerTest, RandomSourceIsSeededOrInjected) {
    auto draw = [](int n) {
        std::vector<float> values;
        for (int i = 0; i < n; ++i) values.push_back(TweenManager::Random01());
        return values;
    };
    TweenManager::SeedRandom(7);
    auto first = draw(100);
    // Seeding replaces the generator's whole state, so the same seed replays the same 100 draws.
    TweenManager::SeedRandom(7);
    EXPECT_EQ(draw(100), first);
    TweenManager::SeedRandom(8);
    EXPECT_NE(draw(100), first);
    for (float v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1);
    }
    // 1.5 is too large and NAN fails every ordered comparison, so both miss the [0, 1) check and
    // read as 0.
    std::vector<float> scripted{0.25f, 1.5f, NAN, 0.75f};
    std::size_t next = 0;
    TweenManager::SetRandomSource([&] { return scripted[next++ % scripted.size()]; });
    EXPECT_EQ(draw(4), (std::vector<float>{0.25f, 0, 0, 0.75f}));  // out-of-range draws read as 0
}

}  // namespace
}  // namespace engine
