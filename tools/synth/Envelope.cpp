// Attack ramp, exponential decay to sustain and exponential release.
#include "tools/synth/Envelope.hpp"

#include <cmath>

namespace content {
namespace {

// ln(1000): an exponential fall by this many time constants is a fall of 60 dB.
constexpr double kT60 = 6.907755278982137;

}  // namespace

double Envelope::Level(double t, double gate) const {
    auto held = [this](double x) {
        if (x < attack) return x / attack;
        if (decay <= 0.0) return 1.0;
        return sustain + (1.0 - sustain) * std::exp(-kT60 * (x - attack) / decay);
    };
    if (t < 0.0 || t >= Length(gate)) return 0.0;
    if (t < gate) return held(t);
    return held(gate) * std::exp(-kT60 * (t - gate) / release);
}

}  // namespace content
