// Loudness over one note's life: a ramp up, a fall towards the sustain level while the note is held, and
// a fall to silence once it is let go. Falls are T60 times (seconds to drop by 60 dB), the measure
// instrument makers use for decays; a zero decay holds the full level.
#pragma once

namespace content {

struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;

    // Level at t seconds after the strike of a note held for `gate` seconds.
    double Level(double t, double gate) const;
    // Seconds until the note is silent.
    double Length(double gate) const { return gate + release; }
};

}  // namespace content
