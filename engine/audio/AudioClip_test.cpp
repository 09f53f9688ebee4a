// Clips from memory, WAV and OGG end up as float at 44.1 kHz with their length kept; bad data is refused.
#include "engine/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/testing/LogCapture.hpp"

namespace {

using engine::AudioClip;

struct WavFormat {
    int channels;
    int frequency;
    int bits;  // 8 and 16 are integer PCM, 32 is float
};

// Writes the low bytes first, as WAV stores its numbers: 44100 in 4 bytes becomes 44 AC 00 00 in
// hex.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A WAV file of `seconds` of a constant level on every channel, encoded as the format says.
std::vector<std::uint8_t> Wav(WavFormat f, float level, double seconds) {
    // Rounds down to complete frames: 0.7 s at 11025 Hz is 7717.5, so 7717 are written.
    const int frames = static_cast<int>(seconds * f.frequency);
    const int dataBytes = frames * f.channels * f.bits / 8;
    std::vector<std::uint8_t> out;
    const auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes. The 36 is 4 for the WAVE mark, 24 for the
    // format chunk with its header and 8 for the data header.
    Put(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    Put(out, 16, 4);
    Put(out, f.bits == 32 ? 3 : 1, 2);
    Put(out, f.channels, 2);
    Put(out, f.frequency, 4);
    Put(out, f.frequency * f.channels * f.bits / 8, 4);
    Put(out, f.channels * f.bits / 8, 2);
    Put(out, f.bits, 2);
    tag("data");
    Put(out, dataBytes, 4);
    for (int i = 0; i < frames * f.channels; ++i) {
        // 8-bit WAV samples are unsigned around 128. Level 0.5 is stored as 191, which reads back
        // as about 0.492 and explains the tolerance of 0.01 in the layout test.
        if (f.bits == 8) Put(out, static_cast<std::uint32_t>(128 + level * 127), 1);
        // Going through a signed 16-bit value first keeps the two's complement bits of a negative
        // level.
        if (f.bits == 16) Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(level * 32767)), 2);
        if (f.bits == 32) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &level, 4);
            Put(out, bits, 4);
        }
    }
    return out;
}

std::string WriteTemp(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    const std::string path = ::testing::TempDir() + fileName;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test opens it. Each caller removes the file itself.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

TEST(AudioClip, SamplesAtTheMixerRateAreKeptExactly) {
    const std::vector<float> mono{0.0f, 0.25f, -0.5f, 1.0f};
    auto a = AudioClip::FromSamples("mono", mono, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "mono");
    EXPECT_EQ(a->channels(), 1);
    EXPECT_EQ(a->frequency(), 44100);
    EXPECT_EQ(a->samples(), 4);
    // Exact comparison works because float input at the mixer's rate is copied without any
    // arithmetic.
    EXPECT_EQ(a->data(), mono);

    const std::vector<float> stereo(2 * 44100, 0.5f);
    auto b = AudioClip::FromSamples("stereo", stereo, 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->channels(), 2);
    EXPECT_EQ(b->samples(), 44100);
    EXPECT_FLOAT_EQ(b->length(), 1.0f);
    EXPECT_EQ(b->data(), stereo);
}

TEST(AudioClip, OtherRatesAreResampledKeepingTheLength) {
    const std::vector<float> samples(11025, 0.5f);  // half a second at 22050 Hz
    auto clip = AudioClip::FromSamples("low", samples, 1, 22050);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
    // Reads the middle of the clip, away from the ends where the resampler mixes the level with
    // silence.
    EXPECT_NEAR(clip->data()[clip->samples() / 2], 0.5f, 0.01f);
}

TEST(AudioClip, WavOfEveryCommonLayoutBecomesFloatAt44100) {
    // The 16-bit and float rows at 44100 Hz take the direct path in Convert; the others pass
    // through SDL's stream and are resampled.
    const WavFormat formats[] = {{1, 44100, 16}, {2, 44100, 16}, {1, 22050, 16}, {2, 48000, 8},
                                 {1, 11025, 8},  {2, 32000, 32}, {1, 44100, 32}};
    for (const WavFormat& f : formats) {
        SCOPED_TRACE(std::to_string(f.channels) + " ch " + std::to_string(f.frequency) + " Hz " +
                     std::to_string(f.bits) + " bit");
        auto clip = AudioClip::FromMemory("level", Wav(f, 0.5f, 0.5));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), f.channels);
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
        for (int c = 0; c < f.channels; ++c) {
            // Samples are interleaved, so the middle frame starts at its index times the channel
            // count, and c picks the channel.
            EXPECT_NEAR(clip->data()[clip->samples() / 2 * f.channels + c], 0.5f, 0.01f);
        }
    }
}

TEST(AudioClip, LoadNamesTheClipAfterTheFile) {
    const std::string path = WriteTemp("Pop Sound.wav", Wav({1, 44100, 16}, 0.25f, 0.1));
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Pop Sound");
    EXPECT_EQ(clip->samples(), 4410);
    std::filesystem::remove(path);
}

TEST(AudioClip, OnDemandClipsKnowTheirLengthAtOnceAndDecodeAsLoadDoes) {
    // All rows are 16-bit or float, because any other width would be decoded at once and fail the
    // check that nothing is decoded yet.
    const WavFormat formats[] = {{1, 22050, 16}, {2, 44100, 16}, {1, 48000, 32}, {2, 11025, 16}};
    for (const WavFormat& f : formats) {
        SCOPED_TRACE(std::to_string(f.channels) + " ch " + std::to_string(f.frequency) + " Hz " +
                     std::to_string(f.bits) + " bit");
        const std::string path = WriteTemp("line.wav", Wav(f, 0.5f, 0.7));
        auto eager = AudioClip::Load(path);
        auto lazy = AudioClip::LoadOnDemand(path);
        ASSERT_TRUE(eager && lazy);
        EXPECT_FALSE(lazy->decoded());
        EXPECT_EQ(lazy->name(), "line");
        EXPECT_EQ(lazy->channels(), eager->channels());
        // The length from the header must equal the decoded one. For 7717 frames at 11025 Hz both
        // give 30868.
        EXPECT_EQ(lazy->samples(), eager->samples());
        EXPECT_FALSE(lazy->decoded()) << "asking the length decodes nothing";
        // This first call to data() opens the file again, so the file may only be removed
        // afterwards.
        EXPECT_EQ(lazy->data(), eager->data());
        EXPECT_TRUE(lazy->decoded());
        std::filesystem::remove(path);
    }
}

TEST(AudioClip, OnDemandFallsBackToLoadingAtOnceAndKeepsItsLengthWhenTheFileGoes) {
    // 8-bit samples are not read on demand: decoded at once, as Load does.
    const std::string bytePath = WriteTemp("byte.wav", Wav({1, 44100, 8}, 0.5f, 0.1));
    auto bytes = AudioClip::LoadOnDemand(bytePath);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->decoded());
    EXPECT_EQ(bytes->samples(), 4410);
    std::filesystem::remove(bytePath);
    auto ogg = AudioClip::LoadOnDemand("engine/audio/testdata/tone440_48k_stereo.ogg");
    ASSERT_TRUE(ogg);
    EXPECT_TRUE(ogg->decoded());

    engine::test::LogCapture log;
    // No layout can be read from a missing file, so the call falls back to Load, whose tag is the
    // one expected in the log.
    EXPECT_EQ(AudioClip::LoadOnDemand("engine/audio/testdata/no-such-file.wav"), nullptr);
    EXPECT_TRUE(log.Contains("[AudioClip.Load]"));
    // A file removed before its first play is silence of the length it announced, never a crash.
    const std::string path = WriteTemp("gone.wav", Wav({1, 44100, 16}, 0.5f, 0.2));
    auto gone = AudioClip::LoadOnDemand(path);
    ASSERT_TRUE(gone);
    // Removed after the header was read but before data() is first called, so the decode inside
    // data() finds no file.
    std::filesystem::remove(path);
    // 0.2 s at 44100 Hz in mono is 8820 floats, all of them padding.
    ASSERT_EQ(gone->data().size(), 8820u);
    EXPECT_EQ(gone->data().front(), 0.0f);
    EXPECT_TRUE(log.Contains("[AudioClip.data]"));
}

TEST(AudioClip, OggVorbisDecodesToTheSameTone) {
    // 0.25 s of a 440 Hz sine at half amplitude, stereo at 48 kHz, made with sox.
    auto clip = AudioClip::Load("engine/audio/testdata/tone440_48k_stereo.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone440_48k_stereo");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 0.25f, 0.002f);
    float peak = 0.0f;
    int crossings = 0;
    // Starts at 1 because each sample is compared with the one before it. The factor 2 steps over
    // the right channel.
    for (int i = 1; i < clip->samples(); ++i) {
        const float left = clip->data()[i * 2];
        peak = std::max(peak, std::fabs(left));
        if ((clip->data()[(i - 1) * 2] < 0.0f) != (left < 0.0f)) ++crossings;
    }
    EXPECT_NEAR(peak, 0.5f, 0.03f);
    // 440 Hz for 0.25 s is 110 cycles with two sign changes each, so about 220 are expected.
    EXPECT_NEAR(crossings, 2 * 440 * 0.25, 4);  // the pitch survives the resampling
}

TEST(AudioClip, BadDataIsLoggedAndAnswersNull) {
    // Must exist before the clips below are made, since the errors are logged while the table is
    // being built.
    engine::test::LogCapture log;
    auto wav = Wav({1, 44100, 16}, 0.5f, 0.1);
    // The format chunk's content starts at byte 20, so 30 bytes end after 10 of its 16.
    const std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 30);
    auto noData = Wav({1, 44100, 16}, 0.5f, 0.0);
    auto zeroChannels = wav;
    // Bytes 22 and 23 hold the channel count, low byte first. The high byte is already 0, so the
    // count becomes 0.
    zeroChannels[22] = 0;
    // Begins with the Ogg mark, so it reaches the Vorbis decoder and has to be refused there.
    std::vector<std::uint8_t> fakeOgg{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0};
    const std::string text = "just some words";
    const std::vector<std::uint8_t> notAudio(text.begin(), text.end());
    const std::string textAsWav = WriteTemp("words.wav", notAudio);

    struct Case {
        const char* what;
        std::shared_ptr<AudioClip> clip;
    };
    // Six samples divide evenly by three, so only the channel count can be the reason for refusal.
    // Three samples leave one over in stereo but are valid in mono, which isolates the zero
    // frequency.
    const std::vector<float> three(6, 0.0f), odd(3, 0.0f), none;
    const Case cases[] = {
        {"missing file", AudioClip::Load("engine/audio/testdata/no-such-file.wav")},
        {"text named .wav", AudioClip::Load(textAsWav)},
        {"empty bytes", AudioClip::FromMemory("empty", {})},
        {"truncated WAV", AudioClip::FromMemory("truncated", truncated)},
        {"WAV without samples", AudioClip::FromMemory("silent", noData)},
        {"WAV of zero channels", AudioClip::FromMemory("zero", zeroChannels)},
        {"not Vorbis inside Ogg", AudioClip::FromMemory("fake", fakeOgg)},
        {"three channels", AudioClip::FromSamples("three", three, 3)},
        {"stereo of an odd count", AudioClip::FromSamples("odd", odd, 2)},
        {"no samples", AudioClip::FromSamples("none", none, 1)},
        {"zero frequency", AudioClip::FromSamples("zero Hz", odd, 1, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.clip, nullptr) << c.what;
    // Requires one tagged line per case on average, so a failure that is silent or is reported
    // twice upsets the total.
    EXPECT_EQ(log.Count("[AudioClip."), static_cast<int>(std::size(cases)));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Error) << line.message;
    std::filesystem::remove(textAsWav);
}

}  // namespace
