// Scores rendered to finished clips: timing from the tempo, loops that join, level and fades.
#include "tools/synth/Score.hpp"

#include <gtest/gtest.h>

#include "tools/common/AudioShaping.hpp"
#include "tools/common/ToolLog.hpp"
#include "tools/testing/Signal.hpp"

namespace content {
namespace {

// Scores are written as inline JSON, read with Parse, rendered with the two instruments below and
// then measured. The instruments differ only in their release, 50 ms against a full second, so a
// test can choose whether a tail matters. Expected times follow from the tempo: beats times 60 /
// bpm, plus the release for a clip that does not loop. The last test covers scores that give no
// sound and counts their errors.
constexpr int kRate = 44100;

// Loaded on the first call and shared by all tests after that.
const InstrumentSet& Instruments() {
    static const InstrumentSet set = Instrument::LoadSet(Json::parse(R"({
        "sine": [ { "attack": 0.005, "release": 0.05 } ],
        "ringing": [ { "attack": 0.005, "release": 1.0 } ] })"),
                                                         "test");
    return set;
}

Score Parse(const char* text) {
    auto score = Score::FromJson(Json::parse(text), "test", "test");
    EXPECT_TRUE(score);
    // An empty score stands in when reading failed, so the test records the failure and goes on
    // without touching an empty optional.
    return score.value_or(Score{});
}

TEST(Score, TheTempoSetsWhenNotesSoundAndHowLongTheClipIs) {
    const Score score =
        Parse(R"({ "bpm": 120, "tracks": [ { "instrument": "sine", "notes": "A4 R C5:2", "gate": 1 } ] })");
    const std::vector<float> samples = score.Render(Instruments(), kRate);
    // A4 for 0.5 s, a rest of 0.5 s, C5 for 1 s, then its 50 ms release.
    EXPECT_NEAR(samples.size() / double(kRate), 2.05, 0.02);
    EXPECT_NEAR(testing::ZeroCrossingFrequency(testing::Window(samples, 0.1, 0.3, kRate), kRate), 440.0, 2.0);
    // 0.6 s to 0.95 s lies between the end of A4's release at 0.55 s and the start of C5 at 1 s.
    EXPECT_LT(testing::Rms(testing::Window(samples, 0.6, 0.35, kRate)), 1e-3);
    EXPECT_NEAR(testing::ZeroCrossingFrequency(testing::Window(samples, 1.2, 0.6, kRate), kRate), 523.25,
                2.0);
}

TEST(Score, TracksStartLateAndTranspose) {
    const Score score = Parse(R"({ "tracks": [
        { "instrument": "sine", "notes": "A4:2", "gate": 1 },
        { "instrument": "sine", "notes": "A4", "start": 1, "transpose": 12, "volume": 0.001 } ] })");
    const std::vector<float> samples = score.Render(Instruments(), kRate);
    // Without a bpm a beat is one second, so both windows lie in the same held A4; only the second
    // also contains the late track.
    const auto first = testing::Window(samples, 0.2, 0.6, kRate),
               second = testing::Window(samples, 1.2, 0.6, kRate);
    EXPECT_NEAR(testing::Rms(second) / testing::Rms(first), 1.0, 0.01);  // the late track adds only a trace
    // At a volume of 0.001 the late track is too faint to measure, so the transposed note is
    // checked in a score of its own.
    std::vector<float> alone =
        Parse(R"({ "tracks": [ { "instrument": "sine", "notes": "R A4", "transpose": 12 } ] })")
            .Render(Instruments(), kRate);
    EXPECT_NEAR(testing::ZeroCrossingFrequency(testing::Window(alone, 1.2, 0.5, kRate), kRate), 880.0, 3.0);
}

TEST(Score, AClipPeaksAtItsLevelAndFadesAtBothEnds) {
    // A chord at the default level, a note of only a tenth of a second with its own level, and a
    // loop with wrapped tails: the three take different ways through the end of Render.
    for (const char* text :
         {R"({ "tracks": [ { "instrument": "sine", "notes": "C4+E4+G4+C5:2" } ] })",
          R"({ "peakDb": -9, "tracks": [ { "instrument": "sine", "notes": "C6:0.1" } ] })",
          R"({ "loop": true, "tracks": [ { "instrument": "ringing", "notes": "E5 G5" } ] })"}) {
        const Score score = Parse(text);
        const std::vector<float> samples = score.Render(Instruments(), kRate);
        ASSERT_FALSE(samples.empty()) << text;
        // The fades must not reach the loudest sample, or the peak would fall below the level just
        // set.
        EXPECT_NEAR(testing::ToDb(Peak(samples)), score.peakDb, 0.01) << text;
        EXPECT_LT(std::abs(samples.front()), 1e-3) << text;
        EXPECT_LT(std::abs(samples.back()), 1e-3) << text;
    }
}

TEST(Score, ALoopLastsItsBeatsAndWrapsRingingTailsToItsStart) {
    const Score score = Parse(R"({ "bpm": 60, "loop": true,
        "tracks": [ { "instrument": "ringing", "notes": "R A4", "gate": 0.5 } ] })");
    const std::vector<float> samples = score.Render(Instruments(), kRate);
    // Exactly two beats of one second, although the tail lasts until 2.5 s.
    EXPECT_EQ(samples.size(), size_t(2 * kRate));
    // A4 is let go at 1.5 s and rings for a second more: that second is heard from the loop's start.
    const auto wrapped = testing::Window(samples, 0.05, 0.3, kRate);
    EXPECT_GT(testing::Rms(wrapped), 0.002);
    EXPECT_NEAR(testing::ZeroCrossingFrequency(wrapped, kRate), 440.0, 3.0);
    // The start holds exactly the clip's continuation past the loop's end.
    const std::vector<float> once =
        Parse(R"({ "bpm": 60, "tracks": [ { "instrument": "ringing", "notes": "R A4", "gate": 0.5 } ] })")
            .Render(Instruments(), kRate);
    // The comparison below reads this clip up to 2.4 s, so trimming must have left it longer than
    // that.
    ASSERT_GT(once.size(), size_t(2.45 * kRate));
    double difference = 0.0;
    // Runs from 0.05 s to 0.4 s, clear of the 2 ms fade at the loop's start. The samples can be
    // compared directly because the tail wraps into the opening rest: in both clips the held A4
    // sets the peak, and with it the gain.
    for (size_t i = kRate / 20; i < kRate * 2 / 5; ++i)
        difference = std::max(difference, double(std::abs(samples[i] - once[i + 2 * kRate])));
    EXPECT_LT(difference, 1e-4);
}

TEST(Score, LoudnessTargetsTheRmsUnderThePeakCeiling) {
    const Score score = Parse(R"({ "rmsDb": -24, "tracks": [ { "instrument": "sine", "notes": "A4:2" } ] })");
    const std::vector<float> samples = score.Render(Instruments(), kRate);
    // A sine peaks about 3 dB above its RMS, here near -21 dB, so the ceiling of -3 dB does not
    // interfere.
    EXPECT_NEAR(testing::ToDb(testing::Rms(samples)), -24.0, 0.1);
    // An RMS of -1 dB would put the peak near +2 dB, so here the ceiling decides the level.
    const Score loud = Parse(R"({ "rmsDb": -1, "tracks": [ { "instrument": "sine", "notes": "A4:2" } ] })");
    EXPECT_NEAR(testing::ToDb(Peak(loud.Render(Instruments(), kRate))), -3.0, 0.01);
}

TEST(Score, BadScoresAreReportedAndRenderNothing) {
    const int errors = ToolLog::ErrorCount();
    const Score unknown = Parse(R"({ "bpm": 0, "tracks": [ { "instrument": "kazoo", "notes": "C4" } ] })");
    EXPECT_EQ(unknown.bpm, 60.0);
    // The only track is skipped, which leaves a buffer of a single zero sample.
    EXPECT_TRUE(unknown.Render(Instruments(), kRate).empty());
    EXPECT_TRUE(ToolLog::Contains("names no known instrument 'kazoo'"));
    // A rest gives the clip a length of four seconds but no voice, so the buffer is long and
    // silent.
    EXPECT_TRUE(Parse(R"({ "tracks": [ { "instrument": "sine", "notes": "R:4" } ] })")
                    .Render(Instruments(), kRate)
                    .empty());
    EXPECT_TRUE(ToolLog::Contains("makes no sound"));
    EXPECT_TRUE(Parse(R"({ "tracks": "C4 E4" })").tracks.empty());
    EXPECT_FALSE(Score::FromJson(Json::array(), "list", "test"));
    // The zero tempo, the unknown instrument, the two silent renders, the tracks that are no list
    // and the score that is no object make six.
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 6);
}

}  // namespace
}  // namespace content
