// Instruments judged by ear-like measures: the pitch they sound, how their layers shape the spectrum,
// and what the instrument file may and may not say.
#include "tools/synth/Instrument.hpp"

#include <gtest/gtest.h>

#include "tools/common/ToolLog.hpp"
#include "tools/synth/NoteList.hpp"
#include "tools/testing/Signal.hpp"

namespace content {
namespace {

// Each test writes an instrument as inline JSON, loads it with Load, sounds one note through
// PlayOne and measures a stretch of the samples. Pitch is read from zero crossings, filters from
// the power near a frequency, and levels from the RMS. Rendering and measuring share this one
// sample rate, so seconds and hertz mean the same on both sides. The last two tests leave the
// measuring of sound aside for the edges: notes that run past the buffer, and JSON that is partly
// wrong.
constexpr int kRate = 44100;

InstrumentSet Load(const char* text) {
    return Instrument::LoadSet(Json::parse(text), "test");
}

// The buffer is sized from Length, so the part that sounds after the gate fits too, with 10 ms
// (441 samples) to spare. Start 0, velocity 1 and seed 7 are fixed, so two calls with the same
// arguments must give the same samples.
std::vector<float> PlayOne(const Instrument& instrument, double frequency, double gate) {
    std::vector<float> buffer(size_t((instrument.Length(gate) + 0.01) * kRate), 0.0f);
    instrument.Play({0.0, gate, frequency, 1.0, 7}, buffer, kRate);
    return buffer;
}

TEST(Instrument, APurePartialSoundsTheNotesFrequency) {
    const InstrumentSet set = Load(R"({ "sine": [ { "attack": 0.01, "release": 0.05 } ] })");
    for (const char* name : {"C4", "A4", "E5", "C6"}) {
        const double hz = NoteList::Frequency(*NoteList::MidiNumber(name));
        // Takes 0.1 s to 0.9 s of a note held for one second, clear of the 10 ms attack and of the
        // release.
        const auto held = testing::Window(PlayOne(set.at("sine"), hz, 1.0), 0.1, 0.8, kRate);
        // 0.3 % is about 5 cents, so a note that is wrong by a semitone (about 6 %) fails clearly.
        EXPECT_NEAR(testing::ZeroCrossingFrequency(held, kRate), hz, hz * 0.003) << name;
    }
}

TEST(Instrument, TransposeAndGlideMoveThePitch) {
    const InstrumentSet set = Load(R"({
        "up": [ { "transpose": 12 } ],
        "slide": [ { "glide": { "semitones": -12, "seconds": 0.2 } } ] })");
    const auto up = testing::Window(PlayOne(set.at("up"), 440.0, 0.5), 0.1, 0.3, kRate);
    // 12 semitones double the frequency: 440 Hz becomes 880 Hz.
    EXPECT_NEAR(testing::ZeroCrossingFrequency(up, kRate), 880.0, 3.0);
    const auto slide = PlayOne(set.at("slide"), 440.0, 0.6);
    // The first 50 ms cover a quarter of the 0.2 s glide, so the pitch must still be nearer to 440
    // Hz than to the 220 Hz it is heading for.
    EXPECT_GT(testing::ZeroCrossingFrequency(testing::Window(slide, 0.0, 0.05, kRate), kRate), 350.0);
    // 0.3 s to 0.55 s lies after the glide has ended and before the gate closes at 0.6 s, so the
    // pitch has settled an octave down.
    EXPECT_NEAR(testing::ZeroCrossingFrequency(testing::Window(slide, 0.3, 0.25, kRate), kRate), 220.0, 2.0);
}

TEST(Instrument, PartialsAboveTheNyquistLimitAreLeftOut) {
    // 3 x 8 kHz would fold back to 20.1 kHz at 44.1 kHz; only the fundamental may sound.
    const InstrumentSet set = Load(R"({ "bright": [ { "partials": [[1, 1], [3, 1]] } ] })");
    const auto held = testing::Window(PlayOne(set.at("bright"), 8000.0, 0.3), 0.05, 0.2, kRate);
    EXPECT_NEAR(testing::ZeroCrossingFrequency(held, kRate), 8000.0, 40.0);
}

TEST(Instrument, NoiseFiltersShapeTheSpectrum) {
    const InstrumentSet set = Load(R"({
        "low": [ { "kind": "noise", "filter": { "type": "lowpass", "cutoff": 500 } } ],
        "high": [ { "kind": "noise", "filter": { "type": "highpass", "cutoff": 8000 } } ],
        "band": [ { "kind": "noise", "filter": { "type": "bandpass", "cutoff": 2000, "q": 4 } } ] })");
    // Power near a frequency, against the same noise left unfiltered.
    auto gain = [&](const char* name, double hz) {
        const auto window = testing::Window(PlayOne(set.at(name), 440, 1.0), 0.05, 0.9, kRate);
        // ToDb is applied to amplitudes such as peaks elsewhere, while this is a power, so the
        // result is halved: 100 times the power reads as 40 and becomes 20 dB.
        return testing::ToDb(testing::BandPower(window, hz, kRate)) / 2.0;
    };
    const InstrumentSet white = Load(R"({ "white": [ { "kind": "noise" } ] })");
    // White noise is equally strong at all frequencies, so one reading at 1 kHz serves as the
    // reference for each of the checks below. The 2 dB margins leave room for the randomness of a
    // finite stretch of noise.
    const double flat =
        testing::ToDb(testing::BandPower(
            testing::Window(PlayOne(white.at("white"), 440, 1.0), 0.05, 0.9, kRate), 1000, kRate)) /
        2.0;
    EXPECT_NEAR(gain("low", 100), flat, 2.0);
    // 5 kHz is ten times the low-pass cutoff, and the 800 Hz used below is a tenth of the
    // high-pass cutoff.
    EXPECT_LT(gain("low", 5000), flat - 30.0);
    EXPECT_NEAR(gain("high", 16000), flat, 2.0);
    EXPECT_LT(gain("high", 800), flat - 30.0);
    EXPECT_NEAR(gain("band", 2000), flat, 2.0);
    // 500 Hz and 8 kHz lie two octaves below and above the centre. Both sides are checked, as a
    // low-pass or a high-pass would satisfy only one of them.
    EXPECT_LT(gain("band", 500), flat - 20.0);
    EXPECT_LT(gain("band", 8000), flat - 20.0);
}

TEST(Instrument, TheSameSeedGivesTheSameNoise) {
    const InstrumentSet set = Load(R"({ "hiss": [ { "kind": "noise" } ] })");
    // Compares sample by sample without tolerance; both calls use the seed fixed in PlayOne.
    EXPECT_EQ(PlayOne(set.at("hiss"), 440, 0.1), PlayOne(set.at("hiss"), 440, 0.1));
}

TEST(Instrument, TremoloStartsInADipAndSwings) {
    const InstrumentSet set =
        Load(R"({ "ring": [ { "attack": 0, "tremolo": { "rate": 10, "depth": 1 } } ] })");
    // With no attack, a quiet start can only come from the tremolo. At 1000 Hz a 10 ms window
    // holds ten whole cycles, which keeps its RMS steady.
    const auto samples = PlayOne(set.at("ring"), 1000.0, 0.5);
    const double dip = testing::Rms(testing::Window(samples, 0.0, 0.01, kRate));
    // At 10 Hz one swing takes 0.1 s, so the crest comes at 0.05 s, the middle of this window.
    const double crest = testing::Rms(testing::Window(samples, 0.045, 0.01, kRate));
    EXPECT_LT(dip, 0.05);
    // A full-scale sine has an RMS of 0.707, so 0.6 asks for nearly full level.
    EXPECT_GT(crest, 0.6);
}

TEST(Instrument, NotesPastTheBufferAreCutNotWrittenOutside) {
    const InstrumentSet set = Load(R"({ "sine": [ {} ] })");
    std::vector<float> buffer(100, 0.0f);
    // Starts at sample 44 of 100, so only the first 56 samples of the note fit.
    set.at("sine").Play({0.001, 1.0, 440, 1.0, 1}, buffer, kRate);
    // Starts at sample 220500, wholly past the end, so nothing of it may be written.
    set.at("sine").Play({5.0, 1.0, 440, 1.0, 1}, buffer, kRate);
    EXPECT_EQ(buffer.size(), 100u);
    // The last sample must be reached: the first note is cut at the end of the buffer, not dropped
    // as a whole.
    EXPECT_NE(buffer[99], 0.0f);
}

TEST(Instrument, BadLayersAreReportedAndLeftOut) {
    // The log keeps counting from test to test, so only the difference from here on is compared.
    const int errors = ToolLog::ErrorCount();
    const InstrumentSet set = Load(R"({
        "good": [ { "kind": "tone" }, { "kind": "drum" } ],
        "empty": [],
        "wrong": 3,
        "typo": [ { "atack": 0.1, "partials": [[0, 1], [2]], "glide": 5 } ] })");
    EXPECT_EQ(ToolLog::ErrorCount(), errors + 6);
    EXPECT_TRUE(ToolLog::Contains("kind is 'tone' or 'noise', not 'drum'"));
    EXPECT_TRUE(ToolLog::Contains("unknown field 'atack'"));
    // One bad layer does not cost the instrument its good ones: "good" stays with its tone layer.
    ASSERT_EQ(set.count("good"), 1u);
    EXPECT_EQ(set.count("empty") + set.count("wrong"), 0u);
    // Both partials were bad: the layer is silent rather than wrong.
    EXPECT_EQ(testing::Rms(PlayOne(set.at("typo"), 440, 0.2)), 0.0);
}

}  // namespace
}  // namespace content
