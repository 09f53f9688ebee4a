// Level, fades, trimming and resampling, judged on tones whose right answers are known.
#include "tools/common/AudioShaping.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/testing/Signal.hpp"

namespace content {
namespace {

// Starts at phase zero. The default amplitude of 0.5 gives an RMS of 0.5 / sqrt(2), about 0.354.
std::vector<float> Sine(double hz, double seconds, int sampleRate, double amplitude = 0.5) {
    std::vector<float> samples(size_t(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = float(amplitude * std::sin(2.0 * std::numbers::pi * hz * double(i) / sampleRate));
    }
    return samples;
}

TEST(AudioShaping, NormaliseSetsThePeakAndLeavesSilenceAlone) {
    std::vector<float> tone = Sine(440, 0.1, 44100, 0.2);
    Normalise(tone, -3.0);
    EXPECT_NEAR(testing::ToDb(Peak(tone)), -3.0, 0.01);
    std::vector<float> silence(100, 0.0f);
    Normalise(silence, -3.0);
    EXPECT_EQ(Peak(silence), 0.0f);
}

TEST(AudioShaping, NormaliseLoudnessMeetsTheRmsUnlessThePeakWouldPassTheCeiling) {
    std::vector<float> tone = Sine(440, 0.5, 44100, 0.1);  // a sine's peak is 3 dB over its RMS
    // The RMS goes from 0.071 to 0.1 and the peak to about 0.14, far below the ceiling of 0.708,
    // so the loudness target decides.
    NormaliseLoudness(tone, -20.0, -3.0);
    EXPECT_NEAR(testing::ToDb(testing::Rms(tone)), -20.0, 0.05);

    // The opposite case: one spike over a faint floor has an RMS of about 0.0026. Reaching 0.1
    // would lift the spike to about 19, so the ceiling decides and the RMS stays short of its
    // target.
    std::vector<float> spiky(44100, 0.001f);
    spiky[100] = 0.5f;
    NormaliseLoudness(spiky, -20.0, -3.0);
    EXPECT_NEAR(testing::ToDb(Peak(spiky)), -3.0, 0.01);
    EXPECT_LT(testing::Rms(spiky), std::pow(10.0, -20.0 / 20.0));
}

TEST(AudioShaping, FadeSilencesBothEndsAndKeepsTheMiddle) {
    std::vector<float> flat(1000, 0.5f);
    // At 1000 samples a second the fades cover samples 0 to 99 and 800 to 999; sample 500 lies
    // between them and must stay exactly as it was.
    Fade(flat, 1000, 0.1, 0.2);
    EXPECT_EQ(flat.front(), 0.0f);
    EXPECT_LT(flat.back(), 0.01f);
    EXPECT_NEAR(flat[50], 0.25f, 0.01f);  // half way through the fade-in
    EXPECT_EQ(flat[500], 0.5f);
    // Both fades ask for 100 samples but only 5 exist, so each is shortened to the whole clip.
    std::vector<float> shorterThanTheFades(5, 1.0f);
    Fade(shorterThanTheFades, 1000, 0.1, 0.1);
    EXPECT_EQ(shorterThanTheFades.front(), 0.0f);
}

TEST(AudioShaping, TrimSilenceKeepsTheSoundAndAMarginAroundIt) {
    std::vector<float> samples(3000, 0.0f);
    for (size_t i = 1000; i < 2000; ++i) samples[i] = 0.5f;
    TrimSilence(samples, 1000, 50.0, 0.1);
    // 1000 loud samples plus a margin of 100 on either side. The cut begins at 900, so the sound
    // now starts at index 100.
    EXPECT_EQ(samples.size(), 1200u);
    EXPECT_EQ(samples[99], 0.0f);
    EXPECT_EQ(samples[100], 0.5f);
    std::vector<float> late(3000, 0.0f);
    late[1000] = 0.5f;
    TrimSilence(late, 1000, 50.0, 0.1, TrimEnds::EndOnly);
    // The start is kept: samples 0 to 1000 plus the margin of 100 make 1101.
    EXPECT_EQ(late.size(), 1101u);
    std::vector<float> silence(10, 0.0f);
    TrimSilence(silence, 1000, 50.0, 0.1);
    // Silence has no loud sample to trim around and comes back whole.
    EXPECT_EQ(silence.size(), 10u);
}

TEST(AudioShaping, ResampleKeepsPitchLoudnessAndDuration) {
    struct Case {
        int from, to;
        double hz;
    };
    // Doubling the rate with a low and a higher tone, then halving it with a tone that fits both
    // rates.
    for (const Case c : {Case{22050, 44100, 440.0}, Case{22050, 44100, 5000.0}, Case{44100, 22050, 1000.0}}) {
        const std::vector<float> in = Sine(c.hz, 0.5, c.from);
        const std::vector<float> out = Resample(in, c.from, c.to);
        EXPECT_NEAR(double(out.size()), in.size() * double(c.to) / c.from, 1.0);
        // The ends are left out, because there the filter reaches past the clip and the level
        // drops.
        const std::vector<float> middle = testing::Window(out, 0.1, 0.3, c.to);
        EXPECT_NEAR(testing::ZeroCrossingFrequency(middle, c.to), c.hz, c.hz * 0.01)
            << c.from << "->" << c.to;
        EXPECT_NEAR(testing::Rms(middle), 0.5 / std::sqrt(2.0), 0.01);
    }
}

TEST(AudioShaping, ResampleDropsWhatTheLowerRateCannotHold) {
    // 15 kHz fits 44.1 kHz but not 22.05 kHz, whose Nyquist limit is 11 kHz: it must vanish, not fold back.
    const std::vector<float> out = Resample(Sine(15000, 0.3, 44100), 44100, 22050);
    // Folded back, the tone would appear at 22050 - 15000 = 7050 Hz with an RMS of about 0.35.
    EXPECT_LT(testing::Rms(testing::Window(out, 0.05, 0.2, 22050)), 0.01);
}

}  // namespace
}  // namespace content
