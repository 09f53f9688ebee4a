// Clips spoken by the real espeak-ng: hostile sentences are only spoken, and every clip is finished alike.
#include "tools/voices/VoiceClip.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/common/AudioShaping.hpp"
#include "tools/common/ToolLog.hpp"
#include "tools/testing/Signal.hpp"
#include "tools/testing/TempDir.hpp"

namespace content {
namespace {

// Runs VoiceClip::Make with the espeak-ng program at TW_ESPEAK_NG and inspects the files it
// leaves, while one test feeds Finish a synthetic wave and another names a program that does not
// exist. The tests that call Make share these settings, pick a language by its index (0 English, 1
// Russian) and write into a TempDir of their own.
const VoiceSettings kSettings{140, 60, {{"English", "en-us"}, {"Russian", "ru"}}};

TEST(VoiceClip, SpeaksEachLanguageToAFinishedClip) {
    testing::TempDir dir;
    for (const auto& [language, sentence] : {std::pair{0, "Hello!"}, std::pair{1, "Привет!"}}) {
        const std::string out = dir / (kSettings.languages[language].name + ".wav");
        ASSERT_TRUE(VoiceClip::Make(TW_ESPEAK_NG, kSettings, kSettings.languages[language], sentence, out));
        const auto wav = WavFile::Read(out);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->sampleRate, 44100);
        EXPECT_GT(wav->Seconds(), 0.2);
        EXPECT_LT(wav->Seconds(), 2.0);
        // A peak of -3 dB is about 0.708 of full scale.
        EXPECT_NEAR(testing::ToDb(Peak(wav->samples)), -3.0, 0.05);
        // The fades bring both ends close to zero, so playback starts and stops without a click.
        EXPECT_LT(std::abs(wav->samples.front()), 1e-3);
        EXPECT_LT(std::abs(wav->samples.back()), 1e-3);
        EXPECT_FALSE(std::filesystem::exists(out + ".espeak.wav"));  // the scratch file is gone
    }
}

TEST(VoiceClip, ASentenceIsSpokenNeverRun) {
    testing::TempDir dir;
    // The sentences below hold shell syntax that would create this file if a shell ever expanded
    // them. The fourth starts with '-', and is spoken because Make puts "--" before it.
    const std::string trap = dir / "ran";
    for (const std::string& sentence :
         {"Hi \"$(touch " + trap + ")\"", "it's `touch " + trap + "`", "a; touch " + trap + "; b",
          "-w " + trap + " hello", "x' && touch " + trap + " && echo 'y"}) {
        ASSERT_TRUE(
            VoiceClip::Make(TW_ESPEAK_NG, kSettings, kSettings.languages[0], sentence, dir / "clip.wav"))
            << sentence;
        EXPECT_FALSE(std::filesystem::exists(trap)) << sentence;
    }
}

TEST(VoiceClip, FinishingTrimsResamplesAndLevels) {
    WavData spoken{22050, std::vector<float>(22050, 0.0f)};
    // A square wave of 50 samples per cycle, 441 Hz at this rate, with silence before and after
    // for Finish to trim.
    for (size_t i = 5000; i < 10000; ++i) spoken.samples[i] = (i % 50 < 25) ? 0.99f : -0.99f;
    const WavData clip = VoiceClip::Finish(spoken);
    EXPECT_EQ(clip.sampleRate, 44100);
    // 5000 / 22050 is about 0.227 s, so the clip should last about 0.287 s; a wrong resampling
    // ratio would change that length.
    EXPECT_NEAR(clip.Seconds(), 5000 / 22050.0 + 0.06, 0.01);  // the sound and 30 ms either side
    EXPECT_NEAR(testing::ToDb(Peak(clip.samples)), -3.0, 0.01);
}

TEST(VoiceClip, AMissingEspeakIsReportedAndWritesNothing) {
    testing::TempDir dir;
    const int errors = ToolLog::ErrorCount();
    EXPECT_FALSE(VoiceClip::Make("/no/espeak-ng", kSettings, kSettings.languages[0], "Hello", dir / "x.wav"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.wav"));
    // Make logs one error itself, and the other comes from the helpers it calls.
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 2);
    EXPECT_TRUE(ToolLog::Contains("gave no sound"));
}

}  // namespace
}  // namespace content
