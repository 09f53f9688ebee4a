/*
 * Plays a small burst twelve times and checks that its particles share one picture, that the list
 * gets used in full, and that a burst ends by itself. It finishes by playing without a particle
 * system, which must log an error.
 */
#include "shell/fx/ReactionParticles.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.hpp"
#include "engine/testing/Harness.hpp"
#include "shell/fx/Pictures.hpp"

using Tumblewick::ReactionParticles;

TEST(ReactionParticles, EachBurstShowsOneRandomPictureOfTheList) {
    engine::test::Harness h;
    // The fixed seed makes the draws repeatable, so seeing all three pictures in twelve bursts
    // does not hang on luck.
    engine::Random::Seed(2);
    ReactionParticles* reaction = nullptr;
    h.BuildScene([&] {
        auto* go = engine::GameObject::Create("burst");
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.looping = false;
        ps->main.duration = 0.2f;
        ps->main.startLifetime = 0.5f;
        ps->emission.rateOverTime = 0;
        // Six particles leave at time 0 and none later; 0.2 s of duration and 0.5 s of lifetime
        // are over within the 1 s step below.
        ps->emission.bursts = {{0, 6}};
        reaction = go->AddComponent<ReactionParticles>();
        reaction->_particles = ps;
        reaction->_possibleReactionSprites =
            Tumblewick::Pictures::Get(std::vector<std::string>{"star_gold", "heart_pink", "apple"});
    });
    ASSERT_EQ(reaction->_possibleReactionSprites.size(), 3u);
    EXPECT_FALSE(reaction->IsPlaying());
    std::set<engine::Sprite*> shown;
    for (int i = 0; i < 12; ++i) {
        reaction->Play();
        EXPECT_TRUE(reaction->IsPlaying());
        // The burst needs a step to emit before its particles can be read.
        h.Step();
        std::set<engine::Sprite*> inBurst;
        for (auto& p : reaction->_particles->particles()) inBurst.insert(p.sprite.get());
        ASSERT_EQ(inBurst.size(), 1u) << "one picture per burst";
        shown.insert(*inBurst.begin());
        h.StepSeconds(1);
        EXPECT_FALSE(reaction->IsPlaying());
    }
    EXPECT_EQ(shown.size(), 3u);

    reaction->_particles = nullptr;
    reaction->Play();
    EXPECT_TRUE(h.log.Contains("[ReactionParticles.Play]"));
}
