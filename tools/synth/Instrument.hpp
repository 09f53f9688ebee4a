// A synthesised instrument: layers that sound together on every note. A tone layer adds sine partials
// (ratio to the note's frequency, gain, own T60 decay) with optional glide and vibrato; a noise layer
// filters white noise through a sweeping low-, high- or band-pass. Both have an envelope and a tremolo.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/common/JsonFields.hpp"
#include "tools/synth/Envelope.hpp"

namespace content {

struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.0;  // T60 in seconds on top of the envelope; 0 lasts as long as the note
};

struct NoiseFilter {
    enum class Type { Lowpass, Highpass, Bandpass };
    Type type = Type::Lowpass;
    double cutoff = 20000.0;     // Hz at the strike
    double cutoffEnd = 20000.0;  // Hz at the end of the held part, reached exponentially
    double q = 0.707;
};

struct Layer {
    enum class Kind { Tone, Noise };
    Kind kind = Kind::Tone;
    double gain = 1.0;
    Envelope envelope;
    std::vector<Partial> partials{Partial{}};
    double transpose = 0.0;  // semitones
    double glideSemitones = 0.0, glideSeconds = 0.0;
    double vibratoRate = 0.0, vibratoCents = 0.0;
    double tremoloRate = 0.0, tremoloDepth = 0.0;  // depth 1 dips to silence, starting in a dip
    NoiseFilter filter;
};

// One note as an instrument plays it; times in seconds from the start of the score.
struct NoteStrike {
    double start = 0.0;
    double gate = 0.0;
    double frequency = 440.0;
    double velocity = 1.0;
    uint32_t seed = 1;  // noise source, so that every build writes the same samples
};

class Instrument;
using InstrumentSet = std::map<std::string, Instrument>;

class Instrument {
  public:
    explicit Instrument(std::vector<Layer> layers) : layers_(std::move(layers)) {}

    // The instruments file: { "name": [ layer, ... ], ... }. Bad layers are reported and left out.
    static InstrumentSet LoadSet(const Json& document, const std::string& where);

    // Adds the note into `buffer` (samples past its end are dropped).
    void Play(const NoteStrike& note, std::vector<float>& buffer, int sampleRate) const;
    double Length(double gate) const;

  private:
    std::vector<Layer> layers_;
};

}  // namespace content
