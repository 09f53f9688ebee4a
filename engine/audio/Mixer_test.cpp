// The mixer plays voices by the clock as a sound card would: pitch sets the play length, loops never end,
// volume and mute shape the samples, and a playing voice keeps its clip alive.
#include "engine/audio/Mixer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/testing/LogCapture.hpp"

namespace {

using engine::AudioClip;
using engine::Mixer;
using engine::VoiceId;

constexpr int kRate = 44100;

std::shared_ptr<AudioClip> Constant(float level, double seconds, int channels = 1) {
    const std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * channels, level);
    return AudioClip::FromSamples("constant", samples, channels);
}

// Sample i holds i / frames, so the output shows exactly where in the clip the voice read.
std::shared_ptr<AudioClip> Ramp(int frames) {
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / frames;
    return AudioClip::FromSamples("ramp", samples, 1);
}

std::vector<float> Mixed(Mixer& mixer, int frames) {
    std::vector<float> out(frames * 2, -99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

// Frames the device path plays before the voice ends, fed in the buffers a sound card asks for.
int FramesUntilEndByDevice(Mixer& mixer, VoiceId id) {
    std::vector<float> out(1024 * 2);
    int frames = 0;
    while (mixer.IsPlaying(id)) {
        mixer.Mix(out.data(), 1);  // one frame at a time to find the exact end
        ++frames;
    }
    return frames;
}

TEST(Mixer, PitchSetsThePlayLengthTheSameWithAndWithoutADevice) {
    struct Case {
        float pitch;
        int frames;  // output frames until a one-second clip ends
    };
    const Case cases[] = {{1.0f, 44100}, {2.0f, 22050}, {0.5f, 88200}, {1.5f, 29400}, {3.0f, 14700}};
    auto clip = Constant(0.5f, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch));
        Mixer device;
        EXPECT_EQ(FramesUntilEndByDevice(device, device.Play(clip, {.pitch = c.pitch})), c.frames);

        Mixer headless;
        const VoiceId id = headless.Play(clip, {.pitch = c.pitch});
        headless.Advance((c.frames - 1) / double(kRate));
        EXPECT_TRUE(headless.IsPlaying(id));
        EXPECT_NEAR(headless.Time(id), (c.frames - 1) * double(c.pitch) / kRate, 1e-9);
        headless.Advance(1.0 / kRate);
        EXPECT_FALSE(headless.IsPlaying(id));
        EXPECT_EQ(headless.VoiceCount(), 0);
    }
}

TEST(Mixer, HeadlessClipEndsByTheEngineClockAndALoopNever) {
    auto clip = Constant(0.5f, 1.0);
    Mixer mixer;
    const VoiceId once = mixer.Play(clip, {.pitch = 2.0f});
    const VoiceId looped = mixer.Play(clip, {.pitch = 2.0f, .loop = true});
    mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsPlaying(once));
    EXPECT_DOUBLE_EQ(mixer.Time(once), 0.5);
    mixer.Advance(0.25);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.Time(once), 0.0);

    for (int frame = 0; frame < 60 * 60; ++frame) {  // a minute of 60 fps frames
        mixer.Advance(1.0 / 60.0);
        ASSERT_TRUE(mixer.IsPlaying(looped)) << "frame " << frame;
        ASSERT_GE(mixer.Time(looped), 0.0);
        ASSERT_LT(mixer.Time(looped), 1.0);
    }
    EXPECT_NEAR(mixer.Time(looped), 0.0, 1e-6);  // 120 whole passes of the clip
}

TEST(Mixer, ZeroNegativeAndBrokenDurationsAdvanceNothing) {
    engine::test::LogCapture log;
    Mixer mixer;
    const VoiceId id = mixer.Play(Constant(0.5f, 1.0));
    for (double d : {0.0, -1.0, std::nan(""), HUGE_VAL}) mixer.Advance(d);
    EXPECT_EQ(mixer.Time(id), 0.0);
    EXPECT_EQ(log.Count("[Mixer.Advance]"), 2);  // NaN and infinity are reported; 0 and -1 are a still clock
}

TEST(Mixer, PitchResamplesByLinearInterpolation) {
    Mixer mixer;
    mixer.Play(Ramp(100), {.pitch = 0.5f});
    auto slow = Mixed(mixer, 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(slow[k * 2], k * 0.5 / 100, 1e-6);
        EXPECT_NEAR(slow[k * 2 + 1], k * 0.5 / 100, 1e-6);
    }
    mixer.StopAll();
    mixer.Play(Ramp(100), {.pitch = 2.5f, .time = 10.0 / kRate});
    auto fast = Mixed(mixer, 4);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(fast[k * 2], (10 + k * 2.5) / 100, 1e-6);
}

TEST(Mixer, LoopWrapsSeamlesslyToTheStart) {
    Mixer mixer;
    mixer.Play(Ramp(4), {.pitch = 0.5f, .loop = true});
    auto out = Mixed(mixer, 10);
    // Between the last frame and the first the voice glides back, then starts over.
    const double expected[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 1.5, 0, 0.5};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(out[k * 2], expected[k] / 4, 1e-6) << "frame " << k;
}

TEST(Mixer, VolumeMasterAndMuteShapeTheSamples) {
    struct Case {
        const char* what;
        float volume;
        float master;
        bool mute;
        float left, right;  // for a stereo clip of (0.5, -0.25)
    };
    const Case cases[] = {
        {"full", 1.0f, 1.0f, false, 0.5f, -0.25f},   {"half volume", 0.5f, 1.0f, false, 0.25f, -0.125f},
        {"master", 0.5f, 0.8f, false, 0.2f, -0.1f},  {"muted", 1.0f, 1.0f, true, 0.0f, 0.0f},
        {"volume 0", 0.0f, 1.0f, false, 0.0f, 0.0f}, {"above 1 is 1", 3.0f, 1.0f, false, 0.5f, -0.25f},
        {"below 0 is 0", -1.0f, 1.0f, false, 0, 0},  {"NaN is 0", std::nanf(""), 1.0f, false, 0, 0},
    };
    auto clip = AudioClip::FromSamples("lr", std::vector<float>{0.5f, -0.25f, 0.5f, -0.25f, 0.5f, -0.25f}, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer mixer;
        mixer.SetMasterVolume(c.master);
        const VoiceId id = mixer.Play(clip, {.volume = 1.0f, .mute = c.mute});
        mixer.SetVolume(id, c.volume);
        auto out = Mixed(mixer, 2);
        EXPECT_FLOAT_EQ(out[2], c.left);
        EXPECT_FLOAT_EQ(out[3], c.right);
        EXPECT_DOUBLE_EQ(mixer.Time(id), 2.0 / kRate);  // silent or not, the voice plays on
    }
}

TEST(Mixer, MonoIsHeardOnBothSidesAndTheSumIsClipped) {
    Mixer mixer;
    auto clip = Constant(0.4f, 0.1);
    mixer.Play(clip);
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[1], 0.4f);
    for (int i = 0; i < 3; ++i) mixer.Play(clip);
    auto loud = Mixed(mixer, 1);
    EXPECT_FLOAT_EQ(loud[0], 1.0f);
    EXPECT_FLOAT_EQ(loud[1], 1.0f);
}

TEST(Mixer, PauseHoldsThePlaceAndStopEndsTheVoice) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Constant(0.5f, 1.0));
    mixer.Advance(0.1);
    mixer.SetPaused(id, true);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_TRUE(mixer.Exists(id));
    mixer.Advance(0.5);
    EXPECT_NEAR(mixer.Time(id), 0.1, 1e-9);
    EXPECT_FLOAT_EQ(Mixed(mixer, 4)[0], 0.0f);
    mixer.SetPaused(id, false);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_FLOAT_EQ(Mixed(mixer, 4)[0], 0.5f);

    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_FALSE(mixer.Exists(id));
    EXPECT_EQ(mixer.Time(id), 0.0);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_FLOAT_EQ(Mixed(mixer, 4)[0], 0.0f);
    // A stale id changes nothing and a new voice never takes it over.
    mixer.Stop(id);
    mixer.SetVolume(id, 0.0f);
    const VoiceId next = mixer.Play(Constant(0.5f, 1.0));
    EXPECT_NE(next, id);
    mixer.SetPaused(id, true);
    EXPECT_TRUE(mixer.IsPlaying(next));
    EXPECT_FALSE(mixer.IsPlaying(VoiceId::None));
}

TEST(Mixer, PausingEverythingHoldsEveryVoiceSilentWithoutEndingIt) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Constant(0.5f, 0.2));
    mixer.Advance(0.1);
    mixer.SetAllPaused(true);
    mixer.Advance(1.0);  // long past the clip's end: nothing moves
    EXPECT_FLOAT_EQ(Mixed(mixer, 4)[0], 0.0f);
    EXPECT_TRUE(mixer.Exists(id));
    EXPECT_NEAR(mixer.Time(id), 0.1, 1e-9);
    mixer.SetAllPaused(false);
    EXPECT_FLOAT_EQ(Mixed(mixer, 4)[0], 0.5f);
    mixer.Advance(0.2);
    EXPECT_FALSE(mixer.Exists(id));
}

TEST(Mixer, PitchOfZeroOrBelowHoldsStillAndSilent) {
    Mixer mixer;
    const VoiceId id = mixer.Play(Constant(0.5f, 1.0));
    mixer.Advance(0.2);
    for (float pitch : {0.0f, -1.0f, std::nanf("")}) {
        mixer.SetPitch(id, pitch);
        mixer.Advance(0.3);
        EXPECT_FLOAT_EQ(Mixed(mixer, 8)[0], 0.0f);
        EXPECT_NEAR(mixer.Time(id), 0.2, 1e-9);
        EXPECT_TRUE(mixer.IsPlaying(id));
    }
    mixer.SetPitch(id, 1.0f);
    mixer.Advance(0.1);
    EXPECT_NEAR(mixer.Time(id), 0.3, 1e-9);
}

TEST(Mixer, SetTimeSeeksAndClampsOutsideTheClip) {
    engine::test::LogCapture log;
    Mixer mixer;
    const VoiceId id = mixer.Play(Ramp(kRate));
    mixer.SetTime(id, 0.5);
    EXPECT_DOUBLE_EQ(mixer.Time(id), 0.5);
    EXPECT_NEAR(Mixed(mixer, 1)[0], 0.5, 1e-6);
    EXPECT_FALSE(log.Contains("[Mixer.SetTime]"));
    mixer.SetTime(id, -2.0);
    EXPECT_EQ(mixer.Time(id), 0.0);
    mixer.SetTime(id, 5.0);  // past the end: the voice ends at once
    EXPECT_EQ(log.Count("[Mixer.SetTime]"), 2);
    mixer.Advance(1.0 / kRate);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(Mixer, OneShotsOverlapAndEndByThemselves) {
    Mixer mixer;
    auto pop = Constant(0.5f, 0.1);
    mixer.PlayOneShot(pop, 0.4f);
    mixer.Advance(0.05);
    mixer.PlayOneShot(pop, 0.2f);
    EXPECT_EQ(mixer.VoiceCount(), 2);
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.5f * 0.4f + 0.5f * 0.2f);
    mixer.Advance(0.05);
    EXPECT_EQ(mixer.VoiceCount(), 1);
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.5f * 0.2f);
    mixer.Advance(0.05);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(Mixer, APlayingVoiceKeepsItsClipAliveToTheEnd) {
    Mixer mixer;
    auto clip = Constant(0.75f, 0.1);
    std::weak_ptr<const AudioClip> watch = clip;
    mixer.PlayOneShot(std::move(clip));
    ASSERT_FALSE(watch.expired());
    mixer.Advance(0.05);
    // The mixer reads the clip that no one else holds; ASan would flag a read of a freed clip.
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.75f);
    EXPECT_FALSE(watch.expired());
    mixer.Advance(0.05);
    EXPECT_TRUE(watch.expired());
}

TEST(Mixer, RefusesNoClipAndTooManyVoices) {
    engine::test::LogCapture log;
    Mixer mixer;
    EXPECT_EQ(mixer.Play(nullptr), VoiceId::None);
    auto clip = Constant(0.0f, 0.01);
    for (int i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_NE(mixer.PlayOneShot(clip), VoiceId::None);
    EXPECT_EQ(mixer.PlayOneShot(clip), VoiceId::None);
    EXPECT_EQ(mixer.VoiceCount(), Mixer::kMaxVoices);
    EXPECT_EQ(log.Count("[Mixer.Play]"), 2);
}

TEST(Mixer, GameThreadAndAudioThreadShareTheVoices) {
    Mixer mixer;
    auto clip = Constant(0.5f, 0.01);
    std::atomic<bool> done = false;
    std::atomic<int> buffers = 0;
    std::thread audio([&] {
        std::vector<float> out(256 * 2);
        while (!done) {
            mixer.Mix(out.data(), 256);
            ++buffers;
            std::this_thread::yield();  // a sound card asks now and then, not back to back
        }
    });
    // Both threads must really overlap, however the scheduler runs them: go on until the audio thread
    // has mixed a good number of buffers during the game thread's changes.
    const int before = buffers;
    for (int i = 0; i < 2000 || buffers < before + 50; ++i) {
        const bool loop = i % 3 == 0;
        const VoiceId id = mixer.Play(clip, {.loop = loop});
        mixer.SetPitch(id, 0.5f + (i % 4));
        if (loop || i % 2 == 0) mixer.Stop(id);
        mixer.PlayOneShot(clip);
        mixer.Advance(0.001);
    }
    done = true;
    audio.join();
    mixer.Advance(1.0);  // every loop was stopped, so every voice left is a one-shot that now ends
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_FLOAT_EQ(Mixed(mixer, 1)[0], 0.0f);
}

}  // namespace
