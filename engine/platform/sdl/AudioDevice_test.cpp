// The device pulls the mixer on SDL's audio thread; with no device the app plays on silently by the clock.
#include "engine/platform/sdl/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/testing/LogCapture.hpp"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::Mixer;
using engine::VoiceId;

// SDL picks its audio driver from the environment when the audio subsystem starts.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        old_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

  private:
    std::string old_;
};

std::shared_ptr<AudioClip> OneSecond() {
    return AudioClip::FromSamples("tone", std::vector<float>(44100, 0.25f), 1);
}

TEST(AudioDevice, WithoutADeviceTheClockPlaysTheMixer) {
    engine::test::LogCapture log;
    AudioDriver driver("no-such-driver");
    Mixer mixer;
    AudioDevice device(mixer);
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.IsOpen());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("[AudioDevice.Open]"));

    const VoiceId id = mixer.Play(OneSecond(), {.pitch = 2.0f});
    device.Update(0.25);
    EXPECT_TRUE(mixer.IsPlaying(id));
    device.Update(0.25);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(AudioDevice, AnOpenDeviceFeedsItselfFromTheMixer) {
    engine::test::LogCapture log;
    AudioDriver driver("dummy");  // SDL's silent driver still runs the audio thread at the real rate
    Mixer mixer;
    AudioDevice device(mixer);
    ASSERT_TRUE(device.Open());
    EXPECT_GT(device.BufferFrames(), 0);
    EXPECT_LE(device.BufferFrames(), AudioDevice::kMaxBufferFrames);

    const VoiceId id = mixer.Play(OneSecond(), {.loop = true});
    device.Update(0.7);  // the device keeps the time now, not the clock
    EXPECT_LT(mixer.Time(id), 0.5);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (mixer.Time(id) == 0.0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(mixer.Time(id), 0.0);

    device.Close();
    EXPECT_FALSE(device.IsOpen());
    const double closedAt = mixer.Time(id);
    device.Update(0.25);  // closed, the clock takes over again
    EXPECT_NEAR(mixer.Time(id), std::fmod(closedAt + 0.25, 1.0), 1e-6);
}

}  // namespace
