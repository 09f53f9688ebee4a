// What the mixer costs: 32 looping voices (mono and stereo, most of them pitched) for one second of audio,
// fed in the 1024-frame buffers of the device. core_percent is the share of one core that real time needs
// (the goal is under 5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/audio/Mixer.hpp"

namespace {

using engine::AudioClip;
using engine::Mixer;

void StartVoices(Mixer& mixer) {
    constexpr int kVoices = 32;
    const float pitches[] = {1.0f, 0.5f, 0.75f, 1.25f, 1.5f, 2.0f, 1.0f, 0.9f};
    for (int v = 0; v < kVoices; ++v) {
        const int channels = v % 2 + 1;
        const int frames = 11025 + v * 2000;
        std::vector<float> samples(frames * channels);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.02f * std::sin(0.01f * (v + 1) * i);
        mixer.Play(AudioClip::FromSamples("voice", samples, channels),
                   {.pitch = pitches[v % 8], .loop = true});
    }
}

// Each run of `oneSecond` plays one second of audio, so its time in hundredths of a second is the percent
// of a core.
template <class Work>
void PlaySeconds(benchmark::State& state, Work oneSecond) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) oneSecond();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["core_percent"] = 100.0 * spent.count() / static_cast<double>(state.iterations());
}

void BM_MixOneSecondOf32Voices(benchmark::State& state) {
    Mixer mixer;
    StartVoices(mixer);
    std::vector<float> buffer(1024 * Mixer::kChannels);
    PlaySeconds(state, [&] {
        for (int done = 0; done < Mixer::kFrequency; done += 1024) {
            mixer.Mix(buffer.data(), std::min(1024, Mixer::kFrequency - done));
        }
        benchmark::DoNotOptimize(buffer.data());
    });
}
BENCHMARK(BM_MixOneSecondOf32Voices)->Unit(benchmark::kMillisecond);

// Headless runs without a device advance the same voices by the clock, one 60 fps frame at a time.
void BM_AdvanceOneSecondOf32Voices(benchmark::State& state) {
    Mixer mixer;
    StartVoices(mixer);
    PlaySeconds(state, [&] {
        for (int frame = 0; frame < 60; ++frame) mixer.Advance(1.0 / 60.0);
    });
}
BENCHMARK(BM_AdvanceOneSecondOf32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
