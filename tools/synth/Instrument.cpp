// Additive tone and filtered-noise rendering, and the instrument file's layer fields.
#include "tools/synth/Instrument.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kT60 = 6.907755278982137;  // ln(1000)

// Topology-preserving state-variable filter: stays stable while its cutoff sweeps every sample.
class StateVariableFilter {
  public:
    // Filters one sample and moves the state on, so it must be called once per sample and in
    // order. The cutoff is held below 0.45 of the sample rate (19845 Hz at 44100) because the
    // tangent grows without bound towards half the rate.
    double Process(double input, const NoiseFilter& shape, double cutoff, int sampleRate) {
        const double g =
            std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * sampleRate) / sampleRate);
        // Damping is the inverse of q; the floor of 0.05 avoids a division by zero and limits k to
        // 20.
        const double k = 1.0 / std::max(shape.q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // Both states are updated after v1 and v2 are worked out, since v2 still needs the old
        // ic1_.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (shape.type) {
            case NoiseFilter::Type::Lowpass:
                return v2;
            case NoiseFilter::Type::Highpass:
                // Highpass is what remains of the input once the band and low parts are taken
                // away.
                return input - k * v1 - v2;
            case NoiseFilter::Type::Bandpass:
                return k * v1;  // unity gain at the centre
        }
        return v2;
    }

  private:
    double ic1_ = 0.0, ic2_ = 0.0;
};

// xorshift32: tiny, fast and the same on every machine.
class WhiteNoise {
  public:
    // Zero would stay zero through every shift and xor, so it is replaced by a fixed non-zero
    // seed.
    explicit WhiteNoise(uint32_t seed) : state_(seed ? seed : 0x2545f491u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, which this maps to just above -1 up to 1.
        return double(state_) / 2147483647.5 - 1.0;
    }

  private:
    uint32_t state_;
};

// Adds one layer of one strike to the buffer, so layers and notes mix by summing. Phases, decays,
// noise and filter state are local and start afresh with each strike. The buffer is not grown:
// whatever lies past its end is cut off, and a note that starts beyond it adds nothing.
void PlayLayer(const Layer& layer, const NoteStrike& note, std::vector<float>& buffer, int sampleRate) {
    const size_t first = size_t(std::llround(std::max(0.0, note.start) * sampleRate));
    // The cast rounds down, so one more sample is added to cover a fractional length; Level gives
    // 0 from the end of the note on, so an extra sample is silent.
    const size_t end =
        std::min(buffer.size(), first + size_t(layer.envelope.Length(note.gate) * sampleRate) + 1);
    const double dt = 1.0 / sampleRate;
    // Transpose is in semitones: 12 doubles the frequency and -12 halves it.
    const double base = note.frequency * std::pow(2.0, layer.transpose / 12.0);
    std::vector<double> phases(layer.partials.size(), 0.0);
    std::vector<double> decays(layer.partials.size(), 1.0), decaySteps;
    // The fall is applied as one factor per sample, which saves an exp for each partial in the
    // inner loop. With a decay of 1 second at 44100 Hz, 44100 multiplications bring the partial to
    // a thousandth. A decay of 0 gives a factor of 1, so the partial does not fade by itself.
    for (const Partial& p : layer.partials)
        decaySteps.push_back(p.decay > 0.0 ? std::exp(-kT60 * dt / p.decay) : 1.0);
    // The same seed gives the same noise, so a render can be repeated exactly. Noise layers of one
    // strike share the sequence and differ through their filters and envelopes.
    WhiteNoise noise(note.seed);
    StateVariableFilter filter;
    // The sweep is even in pitch rather than in hertz: from 400 to 1600 it passes 800 halfway. The
    // floors of 1 keep the logarithm and the division defined.
    const double sweep = std::log(std::max(layer.filter.cutoffEnd, 1.0) / std::max(layer.filter.cutoff, 1.0));
    for (size_t i = first; i < end; ++i) {
        const double t = double(i - first) * dt;
        double value = 0.0;
        if (layer.kind == Layer::Kind::Tone) {
            // Vibrato is in cents, 1200 to the octave; with a rate or depth of 0 the factor is 1.
            double frequency =
                base * std::exp2(std::sin(kTwoPi * layer.vibratoRate * t) * layer.vibratoCents / 1200.0);
            if (layer.glideSeconds > 0.0) {
                // The pitch slides from the base and then stays at the target: 12 semitones over
                // 0.1 seconds is 6 semitones up at 0.05 and an octave up from 0.1 on. The test
                // above keeps a zero time from dividing.
                frequency *= std::exp2(layer.glideSemitones / 12.0 * std::min(t / layer.glideSeconds, 1.0));
            }
            for (size_t k = 0; k < layer.partials.size(); ++k) {
                const Partial& p = layer.partials[k];
                const double f = frequency * p.ratio;
                // Partials past the Nyquist limit would fold back as harsh, unrelated pitches.
                if (f < 0.45 * sampleRate) value += p.gain * decays[k] * std::sin(phases[k]);
                // Phase is summed step by step instead of computed from t, so vibrato and glide
                // bend the pitch without jumps in the wave. It advances even while the partial is
                // muted by the limit above. The fmod keeps the number small, which preserves
                // precision in long notes.
                phases[k] = std::fmod(phases[k] + kTwoPi * f * dt, kTwoPi);
                decays[k] *= decaySteps[k];
            }
        } else {
            // The sweep spans the gate and then holds at cutoffEnd through the release; a note
            // with no gate starts there.
            const double progress = note.gate > 0.0 ? std::min(t / note.gate, 1.0) : 1.0;
            value = filter.Process(noise.Next(), layer.filter,
                                   layer.filter.cutoff * std::exp(sweep * progress), sampleRate);
        }
        // The factor moves between 1 - depth and 1, starting at the low point: a depth of 0.5
        // swings between 0.5 and 1.
        const double tremolo =
            1.0 - layer.tremoloDepth * (0.5 + 0.5 * std::cos(kTwoPi * layer.tremoloRate * t));
        buffer[i] += float(value * layer.gain * note.velocity * tremolo * layer.envelope.Level(t, note.gate));
    }
}

// Reads [ratio, gain] or [ratio, gain, decay].
std::vector<Partial> ReadPartials(const Json& list, const std::string& where) {
    std::vector<Partial> partials;
    for (const Json& entry : list) {
        const bool numbers = entry.is_array() && std::all_of(entry.begin(), entry.end(),
                                                             [](const Json& v) { return v.is_number(); });
        // The order of the tests matters: the type check guards get, and the size checks guard
        // entry[0]. An empty list passes all_of and is stopped by its size. A bad partial is
        // logged and skipped while the others are kept.
        if (!numbers || entry.size() < 2 || entry.size() > 3 || entry[0].get<double>() <= 0.0) {
            ToolLog::Error("[Instrument.LoadSet] " + where +
                           ": a partial is [ratio > 0, gain] or [ratio, gain, decay]");
            continue;
        }
        partials.push_back({entry[0].get<double>(), entry[1].get<double>(),
                            entry.size() == 3 ? entry[2].get<double>() : 0.0});
    }
    return partials;
}

// A nested group of fields such as "glide": { "semitones": 12, "seconds": 0.1 }; empty when absent.
Json Section(const Json& layer, const char* key, std::initializer_list<std::string_view> known,
             const std::string& where) {
    // An absent group gives an empty object, so ReadLayer can ask it for fields in the same way as
    // a present one.
    const auto it = layer.find(key);
    if (it == layer.end()) return Json::object();
    if (!it->is_object()) {
        ToolLog::Error("[Instrument.LoadSet] " + where + ": '" + key + "' should be an object");
        return Json::object();
    }
    WarnUnknownKeys(*it, known, where + "." + key);
    return *it;
}

// Gives up the layer when it is not an object or its kind is unknown. Other faults, such as an
// unknown filter type, are logged and the layer is still returned.
std::optional<Layer> ReadLayer(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        ToolLog::Error("[Instrument.LoadSet] " + where + " is not an object");
        return std::nullopt;
    }
    WarnUnknownKeys(json,
                    {"kind", "gain", "attack", "decay", "sustain", "release", "partials", "transpose",
                     "glide", "vibrato", "tremolo", "filter"},
                    where);
    Layer layer;
    const std::string kind = TextField(json, "kind", "tone", where);
    if (kind != "tone" && kind != "noise") {
        ToolLog::Error("[Instrument.LoadSet] " + where + ": kind is 'tone' or 'noise', not '" + kind + "'");
        return std::nullopt;
    }
    layer.kind = kind == "tone" ? Layer::Kind::Tone : Layer::Kind::Noise;
    layer.gain = NumberField(json, "gain", layer.gain, where);
    Envelope& e = layer.envelope;
    // Times are held at zero or above, and sustain within 0 to 1, so Envelope gets no negative
    // lengths from a file.
    e.attack = std::max(0.0, NumberField(json, "attack", e.attack, where));
    e.decay = std::max(0.0, NumberField(json, "decay", e.decay, where));
    e.sustain = std::clamp(NumberField(json, "sustain", e.sustain, where), 0.0, 1.0);
    e.release = std::max(0.0, NumberField(json, "release", e.release, where));
    if (json.contains("partials")) layer.partials = ReadPartials(json["partials"], where);
    layer.transpose = NumberField(json, "transpose", 0.0, where);
    const Json glide = Section(json, "glide", {"semitones", "seconds"}, where);
    layer.glideSemitones = NumberField(glide, "semitones", 0.0, where + ".glide");
    layer.glideSeconds = NumberField(glide, "seconds", 0.0, where + ".glide");
    const Json vibrato = Section(json, "vibrato", {"rate", "cents"}, where);
    layer.vibratoRate = NumberField(vibrato, "rate", 0.0, where + ".vibrato");
    layer.vibratoCents = NumberField(vibrato, "cents", 0.0, where + ".vibrato");
    const Json tremolo = Section(json, "tremolo", {"rate", "depth"}, where);
    layer.tremoloRate = NumberField(tremolo, "rate", 0.0, where + ".tremolo");
    layer.tremoloDepth = std::clamp(NumberField(tremolo, "depth", 0.0, where + ".tremolo"), 0.0, 1.0);
    const Json filter = Section(json, "filter", {"type", "cutoff", "cutoffEnd", "q"}, where);
    const std::string type = TextField(filter, "type", "lowpass", where + ".filter");
    if (type == "highpass")
        layer.filter.type = NoiseFilter::Type::Highpass;
    else if (type == "bandpass")
        layer.filter.type = NoiseFilter::Type::Bandpass;
    else if (type != "lowpass")
        ToolLog::Error("[Instrument.LoadSet] " + where + ": unknown filter '" + type + "'");
    layer.filter.cutoff = NumberField(filter, "cutoff", layer.filter.cutoff, where + ".filter");
    // This must follow the line above: cutoffEnd falls back to the cutoff just read, so a filter
    // without it does not sweep.
    layer.filter.cutoffEnd = NumberField(filter, "cutoffEnd", layer.filter.cutoff, where + ".filter");
    layer.filter.q = NumberField(filter, "q", layer.filter.q, where + ".filter");
    return layer;
}

}  // namespace

// Faults are logged and the rest is still loaded, so the set may hold fewer instruments than the
// document; callers that need to know must look at the error count.
InstrumentSet Instrument::LoadSet(const Json& document, const std::string& where) {
    InstrumentSet set;
    if (!document.is_object()) {
        ToolLog::Error("[Instrument.LoadSet] " + where + " should map instrument names to layer lists");
        return set;
    }
    for (const auto& [name, layersJson] : document.items()) {
        const std::string place = where + ": instrument '" + name + "'";
        if (!layersJson.is_array() || layersJson.empty()) {
            ToolLog::Error("[Instrument.LoadSet] " + place + " should be a non-empty list of layers");
            continue;
        }
        std::vector<Layer> layers;
        for (size_t i = 0; i < layersJson.size(); ++i) {
            // The number in the message is the place in the file's list, counted from 0 and
            // including layers that were refused.
            if (auto layer = ReadLayer(layersJson[i], place + " layer " + std::to_string(i)))
                layers.push_back(*layer);
        }
        // An instrument whose layers were all refused is left out, so a loaded one has at least
        // one layer.
        if (!layers.empty()) set.emplace(name, Instrument(std::move(layers)));
    }
    return set;
}

void Instrument::Play(const NoteStrike& note, std::vector<float>& buffer, int sampleRate) const {
    // PlayLayer divides by the rate, so zero or less is turned away here.
    if (sampleRate <= 0) return;
    for (const Layer& layer : layers_) PlayLayer(layer, note, buffer, sampleRate);
}

double Instrument::Length(double gate) const {
    double length = 0.0;
    for (const Layer& layer : layers_) length = std::max(length, layer.envelope.Length(gate));
    return length;
}

}  // namespace content
