/*
 * The fixture opens a scene with one jukebox, its fields set by the test, and the tests then raise
 * transition and celebration events and look at what the music player really sounds. Checks come
 * in pairs: Playing gives the audible clip, HasMusic and Paused give the jukebox's own state.
 * Music set directly on the audio service stands for other users of the player, which the jukebox
 * must leave alone when it has no song.
 */
#include "shell/audio/Jukebox.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "services/testing/SceneRig.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/game/CelebrationManager.hpp"
#include "shell/testing/AudioScene.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

using namespace Tumblewick;
using Games::CelebrationManager;

namespace {
struct JukeboxTest : ::testing::Test {
    engine::test::Harness h;
    test::ContentRoots roots;
    Quenzibo::test::SceneRig rig;
    TWAudioManager* audio = nullptr;
    SceneTransitioner* transitioner = nullptr;
    Jukebox* jukebox = nullptr;

    // The first scene with its jukebox set by `setUp`; `musicOn` false switches music off before it starts.
    void Open(const std::function<void(Jukebox&)>& setUp, bool musicOn = true) {
        engine::Screen::SetSize(1280, 720);
        rig.Start({"Game", "LoadingScene", "MainMenu"}, [&](Quenzibo::test::SceneRig& r) {
            audio = test::BuildAudioServices();
            // Audio and transitioner hang under the rig's services while the jukebox belongs to
            // the scene, so a scene change takes the jukebox away and leaves the other two usable.
            audio->gameObject()->SetParent(r.services);
            transitioner =
                BuildSceneTransitioner(engine::GameObject::Create("SceneTransitioner", r.services));
            jukebox = engine::GameObject::Create("Jukebox")->AddComponent<Jukebox>();
            // Runs while the scene is being built, before Jukebox::Start reads the fields it sets.
            setUp(*jukebox);
        });
        // Has to come before the step: Start runs in it and looks at the music switch only then.
        if (!musicOn) audio->SetMusic(false);
        h.Step();
    }
    // What the music player plays: the clip of its active source while it sounds, else none.
    std::shared_ptr<engine::AudioClip> Playing() const {
        // A muted source counts as silent even though it is still playing.
        engine::AudioSource* source = audio->activeMusicJuke();
        return source && source->isPlaying() && !source->mute() ? source->clip() : nullptr;
    }
};
}  // namespace

TEST_F(JukeboxTest, PlaysTheGamesSongAndPausesItForACelebrationUntilItsFinishingPhase) {
    GameDataPtr market = GameDataOf(Game::Market);
    Open([&](Jukebox& j) { j._gameData = market; });
    // Without this check a missing clip would let the comparison below pass as null against null.
    ASSERT_NE(market->BackgroundSong(), nullptr);
    EXPECT_EQ(Playing(), market->BackgroundSong());
    EXPECT_TRUE(jukebox->HasMusic());
    EXPECT_FALSE(jukebox->Paused());
    // Two seconds into the song, a resumed clip would stand near 2 when it continues, well above
    // the 0.1 allowed below for a restarted one.
    h.StepSeconds(2);

    CelebrationManager::OnStartCelebration.Invoke();
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_TRUE(jukebox->Paused());
    CelebrationManager::OnStartCelebration.Invoke();  // already stopped: nothing more
    h.StepSeconds(1);
    CelebrationManager::OnFinishingCelebration.Invoke();
    EXPECT_EQ(Playing(), market->BackgroundSong());
    EXPECT_FALSE(jukebox->Paused());
    EXPECT_LT(audio->activeMusicJuke()->time(), 0.1f) << "the song starts again from its beginning";
    // The jukebox does not listen to this event, so the song goes on undisturbed.
    CelebrationManager::OnEndCelebration.Invoke();
    EXPECT_EQ(Playing(), market->BackgroundSong());
}

TEST_F(JukeboxTest, ASceneTransitionStopsTheSongForGood) {
    Open([](Jukebox& j) { j._gameData = GameDataOf(Game::Xylophone); });
    ASSERT_NE(Playing(), nullptr);
    transitioner->TransitionToScene("MainMenu");
    // No step is needed in between: the transition's start event calls StopMusic within
    // TransitionToScene.
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_TRUE(jukebox->Paused());
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(Playing(), nullptr);
    CelebrationManager::OnFinishingCelebration.Invoke();  // the old scene's jukebox is gone
    EXPECT_EQ(Playing(), nullptr);
}

TEST_F(JukeboxTest, WithoutASongItSilencesTheMusicAndIgnoresCelebrations) {
    auto other = GameDataOf(Game::Airplane)->BackgroundSong();
    Open([](Jukebox&) {});
    EXPECT_FALSE(jukebox->HasMusic());
    EXPECT_EQ(Playing(), nullptr) << "starting with no song silences whatever played";

    audio->PlayMusic(other, 1);  // music set by someone else in this scene
    CelebrationManager::OnStartCelebration.Invoke();
    EXPECT_EQ(Playing(), other) << "no song of its own: nothing to stop";
    CelebrationManager::OnFinishingCelebration.Invoke();
    EXPECT_EQ(Playing(), other);
}

TEST_F(JukeboxTest, WaitingToBeStartedAndStartedByCode) {
    GameDataPtr phone = GameDataOf(Game::Smartphone);
    Open([&](Jukebox& j) {
        j._gameData = phone;
        j._startAutomatically = false;
    });
    // Start has stored the song without playing it, so HasMusic and Paused are both true.
    EXPECT_TRUE(jukebox->HasMusic());
    EXPECT_TRUE(jukebox->Paused());
    EXPECT_EQ(Playing(), nullptr);
    jukebox->ContinueMusic();
    EXPECT_EQ(Playing(), phone->BackgroundSong());

    auto song = GameDataOf(Game::Rotavox)->BackgroundSong();
    // PlayMusic replaces the stored song, so the ContinueMusic after the stop brings back this one
    // and not the phone's.
    jukebox->PlayMusic(song);
    EXPECT_EQ(Playing(), song);
    jukebox->StopMusic();
    EXPECT_EQ(Playing(), nullptr);
    jukebox->ContinueMusic();
    EXPECT_EQ(Playing(), song);
}

TEST_F(JukeboxTest, WithMusicOffWhenItStartsItStaysInertAllScene) {
    Open([](Jukebox& j) { j._gameData = GameDataOf(Game::Market); }, false);
    EXPECT_FALSE(jukebox->HasMusic());
    EXPECT_EQ(Playing(), nullptr);
    // Start returned before it read _gameData, so switching music on now gives ContinueMusic no
    // song to play.
    audio->SetMusic(true);
    jukebox->ContinueMusic();
    CelebrationManager::OnFinishingCelebration.Invoke();
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_FALSE(jukebox->HasMusic());
}
