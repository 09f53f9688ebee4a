/*
 * Checks when the splash hands over to the next scene and when its jingle sounds. SplashRun sets
 * up a two-scene build with a chosen clip length and load time, and records the game time of the
 * hand-over. The tests step the harness and compare that time with the later of the two lengths.
 */
#include "services/scenes/Splash_Plimsy.hpp"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "services/audio/AudioManager.hpp"
#include "services/testing/AudioRig.hpp"

using namespace Quenzibo;

namespace {
// A splash with a jingle of `jingleSeconds` before a start-up scene whose load takes `loadSeconds`.
struct SplashRun {
    Splash_Plimsy* splash = nullptr;
    engine::AudioSource* jingle = nullptr;
    // Below zero means not yet, which the tests use to check that the splash still holds.
    float arrived = -1;  // game time when the start-up scene took over

    SplashRun(engine::test::Harness& h, float jingleSeconds, float loadSeconds) {
        engine::SceneManager::SetLoadSeconds(loadSeconds);
        // Startup comes second because sceneIndexToGo defaults to 1.
        engine::SceneManager::SetBuildList(
            {{"Splash",
              [=, this] {
                  auto* go = engine::GameObject::Create("Splash");
                  jingle = go->AddComponent<engine::AudioSource>();
                  jingle->setPlayOnAwake(false);
                  jingle->setClip(Quenzibo::test::LevelClip("jingle", 0.5f, jingleSeconds));
                  splash = go->AddComponent<Splash_Plimsy>();
                  splash->audioSource = jingle;
              }},
             {"Startup", [] {}}});
        // Added before the first load, so the name check has to pass over the splash's own. It
        // captures this, so a run must stay where it was built.
        engine::SceneManager::sceneLoaded.Add([this](engine::SceneInfo s, engine::LoadSceneMode) {
            if (s.name == "Startup") arrived = engine::Time::time();
        });
        engine::SceneManager::LoadScene(0);
        h.Step();
    }
};
}  // namespace

TEST(Splash, ALoadDoneBeforeTheJingleEndsTakesOverRightAfterIt) {
    engine::test::Harness h;
    SplashRun run(h, 2, 0.5f);
    h.StepSeconds(1.9f);
    EXPECT_LT(run.arrived, 0) << "held while the jingle lasts";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Splash");
    h.StepSeconds(0.2f);
    EXPECT_NEAR(run.arrived, 2, 0.05f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST(Splash, ASlowerLoadTakesOverInTheFrameItIsReady) {
    engine::test::Harness h;
    // The jingle is over after 1 s, but the coroutine goes on polling the load's progress each
    // frame until about 3 s.
    SplashRun run(h, 1, 3);
    h.StepSeconds(2.9f);
    EXPECT_LT(run.arrived, 0);
    h.StepSeconds(0.2f);
    EXPECT_NEAR(run.arrived, 3, 0.05f);
}

TEST(Splash, TheJingleSoundsOnlyWithAudioOnButTheSplashWaitsItsLengthEitherWay) {
    for (bool audioOn : {true, false}) {
        SCOPED_TRACE(audioOn);
        engine::test::Harness h;
        engine::Prefs::SetInt(AudioManager::kAudioKey, audioOn ? 1 : 0);
        SplashRun run(h, 1.5f, 0.2f);
        // This scene has no animator, so the test makes the event's call itself.
        run.splash->PlaySoundFromAnimation();
        EXPECT_EQ(run.jingle->isPlaying(), audioOn);
        // The 0.2 s load ends well before 1.5 s, so the jingle's length alone decides the arrival
        // in both passes.
        h.StepSeconds(2);
        EXPECT_NEAR(run.arrived, 1.5f, 0.05f);
    }
}
