/*
 * Drives an emitter in a freshly built scene and compares its particle count, flags and drawn
 * views with worked-out values. Each test sets the system up through Make, then moves time with
 * the harness or calls Emit directly. The rate is zero and lifetimes are long unless a test
 * changes them, so counts come from what the test asks for. Expected counts often depend on the
 * order inside Simulate, where ageing comes before emission.
 */
#include "engine/fx/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
struct Particles : ::testing::Test {
    test::Harness h;
    // Points at the system of the latest Make; a second Make in the same test builds another scene
    // and another system.
    ParticleSystem* ps = nullptr;

    // A fixed seed repeats the same draws in each run, so checks on random spread cannot fail now
    // and then.
    void SetUp() override { Random::Seed(7); }
    // A system that only emits what the test asks for, with long-lived particles.
    void Make(const std::function<void(ParticleSystem*)>& setup = {}) {
        // Setup runs inside the scene build so that switches such as playOnAwake are in place
        // before the system wakes.
        h.BuildScene([&] {
            ps = GameObject::Create("Confetti")->AddComponent<ParticleSystem>();
            ps->emission.rateOverTime = 0;
            ps->main.startLifetime = 100;
            if (setup) setup(ps);
        });
    }
};

// Passing x first measures from +y: (0, 1) gives 0 and (1, 0) gives 90, the same sense as the
// cone's lean.
float Angle(Vec2 v) {
    return std::atan2(v.x, v.y) * kRad2Deg;  // degrees away from up, positive to the right
}
}  // namespace

TEST_F(Particles, BurstsFireTheirCountsAtTheirTimesOncePerCycle) {
    Make([](ParticleSystem* p) {
        p->main.duration = 2;
        p->main.looping = false;
        // The second burst is due at 0.5, 0.6 and 0.7, with five particles each time.
        p->emission.bursts = {{0, 30}, {0.5f, 5, 3, 0.1f}};
    });
    h.Step();
    EXPECT_EQ(ps->particleCount(), 30);
    h.StepSeconds(0.45f);
    EXPECT_EQ(ps->particleCount(), 30);
    // The clock is now near 0.57, so only the repeat at 0.5 has come due.
    h.StepSeconds(0.1f);
    EXPECT_EQ(ps->particleCount(), 35);
    // Near 0.77 the repeats at 0.6 and 0.7 have added two more fives.
    h.StepSeconds(0.2f);
    EXPECT_EQ(ps->particleCount(), 45);
    // This runs past the duration of 2; without looping no burst returns, and lifetimes of 100
    // keep all 45 alive.
    h.StepSeconds(2);
    EXPECT_EQ(ps->particleCount(), 45);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "live particles keep a finished system playing";

    Make([](ParticleSystem* p) {
        p->main.duration = 1;
        p->emission.bursts = {{0, 10}};
    });
    h.Step(1, 3.5f);  // one long frame crosses the starts of four cycles
    // The frame splits into three full cycles and half of a fourth, each firing its 10 at time 0.
    EXPECT_EQ(ps->particleCount(), 40);
    // Going from 3.5 to 4.5 starts one more cycle, hence one more burst.
    h.StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 50);

    Make([](ParticleSystem* p) {
        p->main.maxParticles = 100;
        p->emission.bursts = {{0, 2000}};
    });
    // The 1900 particles beyond the capacity are dropped, not carried over to later frames.
    h.Step();
    EXPECT_EQ(ps->particleCount(), 100);
}

TEST_F(Particles, RateEmitsOverTime) {
    Make([](ParticleSystem* p) { p->emission.rateOverTime = 20; });
    h.StepSeconds(1);
    // Nothing dies within 100 seconds, so the count is rate times time; the tolerance covers a
    // particle still owed as a fraction.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    h.StepSeconds(1);
    EXPECT_NEAR(ps->particleCount(), 40, 1);
}

TEST_F(Particles, StopLetsLiveParticlesFinishAndStopAndClearEndsAtOnce) {
    Make([](ParticleSystem* p) {
        p->emission.rateOverTime = 50;
        p->main.startLifetime = 1;
    });
    // About 25 particles are born, none of them old enough to die yet.
    h.StepSeconds(0.5f);
    const int live = ps->particleCount();
    ASSERT_GT(live, 20);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), live);
    h.StepSeconds(0.6f);  // the oldest have lived past a second, the youngest not yet
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), live);
    // By now 1.1 seconds have passed since the stop, so even the youngest has outlived its one
    // second and Simulate clears playing_.
    h.StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    h.StepSeconds(0.5f);
    ASSERT_GT(ps->particleCount(), 20);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
    h.StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, ClearRemovesParticlesButAPlayingSystemKeepsEmitting) {
    Make([](ParticleSystem* p) { p->emission.rateOverTime = 50; });
    h.StepSeconds(0.5f);
    ASSERT_GT(ps->particleCount(), 0);
    // ClearSelf leaves playing_ alone here because emitting_ is still set.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    h.StepSeconds(0.2f);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirOwnLifetime) {
    Make([](ParticleSystem* p) {
        p->main.playOnAwake = false;
        p->main.startLifetime = MinMaxFloat(0.5f, 1);
    });
    EXPECT_FALSE(ps->isPlaying());
    // Emit works on a stopped system, and its particles still age because Simulate calls Age
    // whatever the flags say.
    ps->Emit(200);
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1);
    }
    // Still below the shortest possible lifetime of 0.5, so all 200 must remain.
    h.StepSeconds(0.45f);
    EXPECT_EQ(ps->particleCount(), 200);
    // At 0.75 the clock stands midway through the range of lifetimes, so some have died and some
    // have not.
    h.StepSeconds(0.3f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 200);
    for (const auto& p : ps->particles()) EXPECT_LT(p.age, p.lifetime);
    // A total of 1.05 is past the longest lifetime.
    h.StepSeconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->main.startLifetime = 0;  // nothing can live for no time; nothing divides by it either
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, ColourAndSizeFollowTheirLifetimeModules) {
    Make([](ParticleSystem* p) {
        p->main.playOnAwake = false;
        p->main.startLifetime = 2;
        p->main.startSize = 3;
        p->main.startColor = Color(1, 1, 0.5f);
        p->colorOverLifetime.enabled = true;
        p->colorOverLifetime.color = Gradient({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 1}});
        p->sizeOverLifetime.enabled = true;
        p->sizeOverLifetime.size = Curve({{0, 0}, {0.5f, 2}, {1, 1}});
    });
    ps->Emit(1);
    const Particle& born = ps->particles().front();
    EXPECT_EQ(born.color, Color(1, 0, 0, 1));
    EXPECT_EQ(born.size, 0);
    h.Step(30);  // a quarter of its life
    const Particle& p = ps->particles().front();
    // At a quarter of its life the gradient gives red 0.75, blue 0.25 and alpha 0.75; the start
    // colour's blue of 0.5 halves the blue to 0.125. The size curve has reached 1, times the start
    // size of 3.
    EXPECT_NEAR(p.color.r, 0.75f, 1e-3f);
    EXPECT_NEAR(p.color.g, 0, 1e-6f);
    EXPECT_NEAR(p.color.b, 0.125f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.75f, 1e-3f);
    EXPECT_NEAR(p.size, 3, 1e-3f);
    // Ninety frames make 1.5 of 2 seconds. The size curve is then halfway from 2 down to 1, and
    // 1.5 times 3 gives 4.5.
    h.Step(60);
    EXPECT_NEAR(ps->particles().front().color.a, 0.25f, 1e-3f);
    EXPECT_NEAR(ps->particles().front().size, 4.5f, 1e-3f);
}

TEST_F(Particles, StartColourModes) {
    Make([](ParticleSystem* p) {
        p->main.playOnAwake = false;
        p->main.startColor = MinMaxGradient(Color(1, 0, 0), Color(0, 0, 1));
    });
    ps->Emit(100);
    float lo = 1, hi = 0;
    for (const auto& p : ps->particles()) {
        // Red plus blue is 1 at both ends, so a straight blend keeps that sum; channels picked
        // separately would not.
        EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5f);
        lo = std::min(lo, p.color.r);
        hi = std::max(hi, p.color.r);
    }
    // A wide spread shows that each particle draws its own mix instead of sharing one per call.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);

    // Removes the 100 earlier particles so that the two from the bursts sit at indices 0 and 1.
    ps->Clear();
    ps->main.duration = 2;
    ps->main.startColor = MinMaxGradient(Gradient::TwoColors(Color::Black(), Color::White()));
    ps->emission.bursts = {{0, 1}, {1.5f, 1}};
    ps->Play();
    // Stops short of the duration of 2, so each burst fires once.
    h.StepSeconds(1.6f);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_NEAR(ps->particles()[0].color.r, 0, 0.01f);
    // Emit sees time_ as it was at the start of the step, within a frame of 1.5, and 1.5 over 2 is
    // 0.75.
    EXPECT_NEAR(ps->particles()[1].color.r, 0.75f, 0.01f) << "the gradient is read at the system's time";
}

TEST_F(Particles, ZeroTimeScaleFreezesScaledSystemsAndNotUnscaledOnes) {
    Make([](ParticleSystem* p) {
        p->emission.rateOverTime = 30;
        p->main.startLifetime = 0.5f;
        p->main.gravityModifier = 1;
    });
    h.StepSeconds(0.3f);
    // A copy, since a reference would change along with the system and compare equal to itself.
    const auto before = ps->particles();
    ASSERT_FALSE(before.empty());
    Time::setTimeScale(0);
    h.StepSeconds(2);
    ASSERT_EQ(ps->particleCount(), static_cast<int>(before.size()));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ps->particles()[i].position, before[i].position);
        EXPECT_EQ(ps->particles()[i].age, before[i].age);
    }
    // A zero step returns early from Age, and EmitBetween rejects the empty range, so neither
    // deaths nor births occur.
    ps->Simulate(0);
    EXPECT_EQ(ps->particleCount(), static_cast<int>(before.size()));
    ps->main.useUnscaledTime = true;
    h.StepSeconds(2);
    // At 30 per second and half a second of life, about 15 are alive at a time; two seconds
    // replace the frozen ones completely.
    EXPECT_NEAR(ps->particleCount(), 15, 2) << "fresh particles from the unscaled clock";
    EXPECT_NE(ps->particles().front().age, before.front().age);
}

TEST_F(Particles, ShapesPlaceAndAimParticles) {
    struct Case {
        const char* what;
        ParticleShapeModule shape;
        std::function<void(const Particle&)> check;
    };
    // The shape initializers fill enabled, shapeType, radius, angle and boxSize in that order;
    // fields left out keep their defaults.
    const Case cases[] = {
        {"point: from the centre, any way",
         {true, ParticleShape::Point},
         [](const Particle& p) {
             EXPECT_EQ(p.position, Vec2{});
             EXPECT_NEAR(p.velocity.Length(), 2, 1e-4f);
         }},
        {"circle: inside the disc, outwards",
         {true, ParticleShape::Circle, 3},
         [](const Particle& p) {
             EXPECT_LE(p.position.Length(), 3 + 1e-4f);
             // A dot product of 1 means the particle flies straight away from the centre through
             // its own starting place.
             EXPECT_NEAR(Vec2::Dot(p.position.Normalized(), p.velocity.Normalized()), 1, 1e-3f);
         }},
        {"cone: across the base, fanning out within the angle",
         {true, ParticleShape::Cone, 1, 30},
         [](const Particle& p) {
             EXPECT_NEAR(p.position.y, 0, 1e-6f);
             EXPECT_LE(std::abs(p.position.x), 1 + 1e-6f);
             // The base half-width is 1, so position.x is also the fraction across: at 0.5 the
             // lean is 15 degrees.
             EXPECT_NEAR(Angle(p.velocity), 30 * p.position.x, 1e-2f);
         }},
        {"box: inside the box, upwards",
         {true, ParticleShape::Box, 1, 25, {4, 2}},
         [](const Particle& p) {
             EXPECT_LE(std::abs(p.position.x), 2);
             EXPECT_LE(std::abs(p.position.y), 1);
             EXPECT_EQ(p.velocity, (Vec2{0, 2}));
         }},
        {"no shape: from the centre, upwards",
         {false},
         [](const Particle& p) {
             EXPECT_EQ(p.position, Vec2{});
             EXPECT_EQ(p.velocity, (Vec2{0, 2}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make([&](ParticleSystem* p) {
            p->main.playOnAwake = false;
            p->main.startSpeed = 2;
            p->shape = c.shape;
        });
        ps->Emit(50);
        for (const auto& p : ps->particles()) c.check(p);
    }
}

TEST_F(Particles, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    for (auto space : {SimulationSpace::Local, SimulationSpace::World}) {
        const bool world = space == SimulationSpace::World;
        SCOPED_TRACE(world ? "world" : "local");
        Make([&](ParticleSystem* p) {
            p->main.playOnAwake = false;
            p->main.simulationSpace = space;
            p->main.startSpeed = 1;
            p->shape.enabled = false;
            p->transform()->setLocalPosition({10, 0});
            p->transform()->setLocalEulerZ(90);  // up turns to the left
            p->transform()->setLocalScale({2, 2, 1});
        });
        ps->Emit(1);
        h.StepSeconds(1);
        auto view = ps->LiveParticles().front();
        // After a second the local particle is 1 unit up in emitter space, which scale and turn
        // make 2 units left of 10. The world particle's direction was normalized at birth, so it
        // moved only 1 unit.
        EXPECT_NEAR(view.position.x, world ? 9 : 8, 1e-3f) << "local units are scaled with the emitter";
        EXPECT_NEAR(view.position.y, 0, 1e-3f);
        EXPECT_NEAR(view.size, world ? 1 : 2, 1e-4f);
        EXPECT_NEAR(view.rotation, 90, 1e-4f);
        // Moving the emitter carries the local particle along, to 2 left of the new origin, while
        // the world one stays at (9, 0).
        ps->transform()->setLocalPosition({0, 5});
        view = ps->LiveParticles().front();
        EXPECT_NEAR(view.position.x, world ? 9 : -2, 1e-3f);
        EXPECT_NEAR(view.position.y, world ? 0 : 5, 1e-3f);
    }
}

TEST_F(Particles, GravityPullsDownInWorldSpace) {
    Make([](ParticleSystem* p) {
        p->main.playOnAwake = false;
        p->main.startSpeed = 0;
        p->main.gravityModifier = 0.5f;
        p->shape.enabled = false;
        p->transform()->setLocalEulerZ(180);  // an upside-down emitter still falls down the screen
    });
    ps->Emit(1);
    h.StepSeconds(1);
    auto view = ps->LiveParticles().front();
    EXPECT_NEAR(view.position.x, 0, 1e-3f);
    // Half of 4.905 is the exact fall of 2.4525 after one second. Velocity is updated before
    // position, so 60 steps fall about 0.04 further, which the tolerance allows.
    EXPECT_NEAR(view.position.y, -0.5f * 9.81f * 0.5f, 0.1f);
}

TEST_F(Particles, EachParticleTakesASpriteFromTheList) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<std::shared_ptr<int>> owners;
    for (int i = 0; i < 3; ++i) {
        owners.push_back(std::make_shared<int>(i));  // stand-ins: only the sprites' identities matter here
        // The aliasing constructor shares ownership with the int but stores the cast address,
        // which this test only compares.
        sprites.emplace_back(owners.back(), reinterpret_cast<Sprite*>(owners.back().get()));
    }
    Make([&](ParticleSystem* p) {
        p->main.playOnAwake = false;
        p->textureSheetAnimation.enabled = true;
        p->textureSheetAnimation.sprites = sprites;
    });
    auto emitted = [&] {
        ps->Clear();
        // Ninety draws from three pictures leave practically no chance of missing one.
        ps->Emit(90);
        std::set<Sprite*> seen;
        for (const auto& v : ps->LiveParticles()) seen.insert(v.sprite);
        return seen;
    };
    EXPECT_EQ(emitted(), (std::set<Sprite*>{sprites[0].get(), sprites[1].get(), sprites[2].get()}));
    // A start frame picks the sheet's picture: a constant, a range, and one past the end.
    ps->textureSheetAnimation.startFrame = MinMaxFloat(1);
    EXPECT_EQ(emitted(), (std::set<Sprite*>{sprites[1].get()}));
    // The cast to int cuts off the fraction, so this range yields frames 0 and 1 but not 2.
    ps->textureSheetAnimation.startFrame = MinMaxFloat(0, 1.99f);
    EXPECT_EQ(emitted(), (std::set<Sprite*>{sprites[0].get(), sprites[1].get()}));
    // Index 7 is clamped to 2, the last frame.
    ps->textureSheetAnimation.startFrame = MinMaxFloat(7);
    EXPECT_EQ(emitted(), (std::set<Sprite*>{sprites[2].get()}));
}

TEST_F(Particles, PlayStopAndClearReachChildSystemsUnlessToldNot) {
    ParticleSystem* child = nullptr;
    Make([&](ParticleSystem* p) {
        p->main.playOnAwake = false;
        child = GameObject::Create("Sparks", p->gameObject())->AddComponent<ParticleSystem>();
        child->main.playOnAwake = false;
        child->emission.rateOverTime = 30;
    });
    ps->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // The parent is already emitting and carries on unchanged, but the call must still reach the
    // child.
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    h.StepSeconds(0.5f);
    EXPECT_GT(child->particleCount(), 0);
    ps->Stop(false);
    EXPECT_TRUE(child->isEmitting());
    ps->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    // A plain Stop ends the child at once only because Clear has emptied it and no step has run
    // since.
    ps->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, PlayOnAwakeAndDeactivation) {
    Make([](ParticleSystem* p) { p->emission.rateOverTime = 30; });
    EXPECT_TRUE(ps->isPlaying());
    h.StepSeconds(0.5f);
    ASSERT_GT(ps->particleCount(), 0);
    // Deactivation goes through OnDisable, which clears the particles as well as stopping
    // emission.
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // The clock restarts because OnDisable had cleared emitting_; had it stayed set, PlaySelf
    // would have kept the old time.
    EXPECT_EQ(ps->time(), 0);
}
