// Audio sources in a headless scene: the engine clock moves the main mixer once a frame, as the app does
// without a sound card, so play on awake, clip ends, pauses, one-shots and object lifetimes are checked
// on the voices the sources start.
#include "engine/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"

namespace {

using namespace engine;

std::shared_ptr<AudioClip> Level(float level, double seconds) {
    return AudioClip::FromSamples("level",
                                  std::vector<float>(static_cast<std::size_t>(seconds * 44100), level), 1);
}

// The left sample of the next frame the main mixer plays.
float Heard() {
    float frame[2];
    Mixer::Main().Mix(frame, 1);
    return frame[0];
}

struct AudioSourceTest : ::testing::Test {
    test::Harness h;
    void SetUp() override {
        Mixer::Main().StopAll();
        Engine::SetStep(FrameStep::Audio, [] { Mixer::Main().Advance(Time::unscaledDeltaTime()); });
    }
    void TearDown() override { Engine::SetStep(FrameStep::Audio, {}); }

    // A scene of one object with a source set up as a scene builder would.
    AudioSource* Scene(std::shared_ptr<AudioClip> clip, bool playOnAwake = true, float pitch = 1.0f) {
        AudioSource* source = nullptr;
        h.BuildScene([&] {
            source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
            source->setClip(std::move(clip));
            source->setPlayOnAwake(playOnAwake);
            source->setPitch(pitch);
        });
        return source;
    }
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheSceneAndTheClipEndsByTheClock) {
    AudioSource* source = Scene(Level(0.5f, 0.5), true, 2.0f);
    EXPECT_TRUE(source->isPlaying());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-3f);
    h.StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Mixer::Main().VoiceCount(), 0);

    AudioSource* quiet = Scene(Level(0.5f, 0.5), false);
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, SettingsReachThePlayingClip) {
    AudioSource* source = Scene(Level(0.5f, 1.0));
    EXPECT_FLOAT_EQ(Heard(), 0.5f);
    source->setVolume(0.5f);
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
    source->setVolume(7.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->setMute(true);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    source->setMute(false);

    const float before = source->time();
    source->setPitch(2.0f);
    h.StepSeconds(0.1f);
    EXPECT_NEAR(source->time() - before, 0.2f, 1e-3f);
    source->setLoop(true);
    h.StepSeconds(3.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseResumesWhereItWasAndStopStartsOver) {
    AudioSource* source = Scene(Level(0.5f, 1.0));
    h.StepSeconds(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    h.StepSeconds(0.5f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->UnPause();
    h.StepSeconds(0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->Pause();
    source->Play();  // on a paused source Play resumes
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    EXPECT_TRUE(source->isPlaying());
    source->Play();  // on a playing one it starts over
    EXPECT_EQ(source->time(), 0.0f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
    AudioSource* source = Scene(Level(0.5f, 1.0), false);
    source->setTime(0.75f);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.75f, 1e-6f);
    h.StepSeconds(0.2f);
    EXPECT_NEAR(source->time(), 0.95f, 1e-3f);
    source->setTime(0.1f);
    EXPECT_NEAR(source->time(), 0.1f, 1e-6f);
    h.StepSeconds(1.0f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // the set time was used once
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipFollowTheSourceAndStopWithIt) {
    AudioSource* source = Scene(Level(0.25f, 1.0), false);
    auto pop = Level(0.5f, 0.2);
    std::weak_ptr<AudioClip> watch = pop;
    source->setVolume(0.8f);
    source->PlayOneShot(std::move(pop), 0.5f);
    EXPECT_TRUE(source->isPlaying());  // a one-shot alone counts as playing
    EXPECT_FLOAT_EQ(Heard(), 0.5f * 0.8f * 0.5f);
    source->Play();
    EXPECT_FLOAT_EQ(Heard(), 0.25f * 0.8f + 0.5f * 0.8f * 0.5f);
    source->setVolume(0.4f);
    EXPECT_FLOAT_EQ(Heard(), 0.25f * 0.4f + 0.5f * 0.4f * 0.5f);
    source->setMute(true);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
    source->setMute(false);

    h.StepSeconds(0.25f);  // the one-shot has ended and let go of its clip
    EXPECT_TRUE(watch.expired());
    EXPECT_FLOAT_EQ(Heard(), 0.25f * 0.4f);

    source->PlayOneShot(Level(0.5f, 0.2), 1.0f);
    source->PlayOneShot(Level(0.5f, 0.2), 1.0f);
    EXPECT_EQ(Mixer::Main().VoiceCount(), 3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mixer::Main().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, DeactivatingDisablingOrDestroyingStopsEverything) {
    AudioSource* source = Scene(Level(0.5f, 1.0));
    GameObject* speaker = source->gameObject();
    source->PlayOneShot(Level(0.5f, 1.0));
    EXPECT_EQ(Mixer::Main().VoiceCount(), 2);

    speaker->SetActive(false);
    EXPECT_EQ(Mixer::Main().VoiceCount(), 0);
    speaker->SetActive(true);  // play on awake plays again on the way back
    EXPECT_TRUE(source->isPlaying());

    source->setEnabled(false);
    EXPECT_EQ(Mixer::Main().VoiceCount(), 0);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());

    source->PlayOneShot(Level(0.5f, 1.0));
    Object::Destroy(speaker);
    h.Step();
    EXPECT_EQ(Mixer::Main().VoiceCount(), 0);
    EXPECT_FLOAT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledOrClipLessSourcesWarnAndStaySilent) {
    AudioSource* source = Scene(nullptr);
    EXPECT_FALSE(h.log.Contains("[AudioSource"));  // play on awake without a clip is not a mistake
    source->Play();
    source->PlayOneShot(nullptr);
    source->setTime(0.5f);
    EXPECT_EQ(h.log.Count("has no clip"), 3);

    source->setClip(Level(0.5f, 1.0));
    source->gameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(Level(0.5f, 1.0));
    EXPECT_EQ(h.log.Count("is inactive or disabled"), 2);
    EXPECT_EQ(Mixer::Main().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    AudioSource* source = Scene(Level(0.5f, 1.0));
    source->setClip(source->clip());  // the same clip changes nothing
    EXPECT_TRUE(source->isPlaying());
    source->setClip(Level(0.25f, 1.0));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FLOAT_EQ(Heard(), 0.25f);
}

}  // namespace
