// The scratch sound: its volume and pitch follow the pencil's speed, it fades out within a quarter
// of a second when the pencil stops, and it works once effects are switched on after the start.
#include "games/doodlepad/DoodlePad_GameSounds.hpp"

#include <gtest/gtest.h>

#include "engine/testing/Harness.hpp"
#include "services/testing/AudioRig.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::DoodlePad {
namespace {

struct DoodlePadScratchTest : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::AudioManager* audio = nullptr;
    engine::AudioSource* source = nullptr;
    DoodlePad_GameSounds* sounds = nullptr;
    float x = 0;

    void Build(bool sfxOn) {
        h.BuildScene([&] {
            audio = Tumblewick::test::BuildAudioServices();
            audio->SetSFX(sfxOn);
            auto* go = engine::GameObject::Create("Scratch");
            source = go->AddComponent<engine::AudioSource>();
            source->setClip(Quenzibo::test::LevelClip("scratch", 0.5f, 1.0));
            source->setLoop(true);
            source->setVolume(0);
            source->setPlayOnAwake(true);
            sounds = go->AddComponent<DoodlePad_GameSounds>();
            sounds->_audioSource = source;
            sounds->_distanceMultiplier = 1;
            sounds->_pitchRegulator = 20;
            sounds->_pitchMinClamp = 0.8f;
            sounds->_pitchMaxClamp = 1.2f;
            sounds->_volumeMaxClamp = 0.7f;
        });
        h.Step();
    }
    // The pencil moving `speed` units a frame for `frames` frames.
    void Scribble(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            x += speed;
            sounds->SetSoundEffect({x, 3, 0});
            h.Step();
        }
    }
};

TEST_F(DoodlePadScratchTest, SteadyDrawingKeepsASteadySoundThatFadesOutWhenThePencilStops) {
    Build(true);
    EXPECT_TRUE(source->isPlaying()) << "the loop runs from the start";
    EXPECT_FLOAT_EQ(source->volume(), 0);
    Scribble(10, 2);
    EXPECT_FLOAT_EQ(source->volume(), 0) << "two positions measure nothing yet";
    Scribble(10, 20);
    // Half the regulator's movement: half volume, less the frame of fade that follows each step.
    float steady = source->volume();
    EXPECT_GT(steady, 0.4f);
    EXPECT_LE(steady, 0.5f);
    for (int i = 0; i < 10; ++i) {
        Scribble(10, 1);
        EXPECT_NEAR(source->volume(), steady, 1e-4f);
        EXPECT_FLOAT_EQ(source->pitch(), 0.8f);
    }
    Scribble(40, 5);
    EXPECT_NEAR(source->volume(), 0.7f, 0.1f) << "a fast scribble is as loud as the limit allows";
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    // The pencil held still: the same position again and again.
    for (int i = 0; i < 18; ++i) {
        sounds->SetSoundEffect({x, 3, 0});
        h.Step();
    }
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(DoodlePadScratchTest, EffectsSwitchedOnAfterTheStartBringTheScratchIn) {
    Build(false);
    Scribble(10, 10);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    audio->SetSFX(true);
    Scribble(10, 10);
    EXPECT_NEAR(source->volume(), 0.45f, 0.05f);
    h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(source->volume(), 0);
    // Switched off again mid-scribble: silent at once.
    Scribble(10, 5);
    audio->SetSFX(false);
    h.Step();
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

}  // namespace
}  // namespace Tumblewick::Games::DoodlePad
