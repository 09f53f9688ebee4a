// Level, fades, trimming and resampling of mono float clips.
#include "tools/common/AudioShaping.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace content {

// Largest magnitude regardless of sign, and 0 for an empty clip. The functions below take 0 to
// mean that there is nothing to scale.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void Normalise(std::vector<float>& samples, double peakDb) {
    const float peak = Peak(samples);
    // Silent and empty clips stop here, before the division by the peak.
    if (peak <= 0.0f) return;
    // Decibels to amplitude, then relative to the present peak: -20 dB is 0.1, so a peak of 0.5
    // gives a gain of 0.2.
    const float gain = float(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& s : samples) s *= gain;
}

void NormaliseLoudness(std::vector<float>& samples, double rmsDb, double ceilingDb) {
    double energy = 0.0;
    for (float s : samples) energy += double(s) * s;
    const float peak = Peak(samples);
    // Also catches the empty clip, before the division by its size.
    if (peak <= 0.0f) return;
    const double rms = std::sqrt(energy / double(samples.size()));
    // The smaller gain wins. With targets of -20 and -3 dB, an RMS of 0.005 asks for 0.1 / 0.005 =
    // 20, but a peak of 0.5 allows only 0.708 / 0.5 = 1.42.
    const double gain = std::min(std::pow(10.0, rmsDb / 20.0) / rms, std::pow(10.0, ceilingDb / 20.0) / peak);
    for (float& s : samples) s *= float(gain);
}

void Fade(std::vector<float>& samples, int sampleRate, double inSeconds, double outSeconds) {
    const size_t n = samples.size();
    auto ramp = [&](double seconds, auto&& index) {
        // Capped at the clip's length, which keeps both index functions in range. Where the two
        // fades overlap, their gains multiply.
        const size_t length = std::min(n, size_t(std::max(0.0, seconds) * sampleRate));
        for (size_t i = 0; i < length; ++i) {
            const double x = double(i) / double(length);
            samples[index(i)] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * x));
        }
    };
    ramp(inSeconds, [](size_t i) { return i; });
    ramp(outSeconds, [n](size_t i) { return n - 1 - i; });
}

void TrimSilence(std::vector<float>& samples, int sampleRate, double thresholdDb, double marginSeconds,
                 TrimEnds ends) {
    // Relative to the peak, and the sign of thresholdDb does not matter: 50 and -50 both give
    // about 0.0032 of the peak.
    const float threshold = Peak(samples) * float(std::pow(10.0, -std::abs(thresholdDb) / 20.0));
    auto loud = [threshold](float s) { return std::abs(s) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // The comparison is strict, so in pure silence no sample is loud and the clip keeps its
    // length.
    if (first == samples.end()) return;
    // base() of the reverse iterator points one past the last loud sample, which is the open end
    // the range needs.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const std::ptrdiff_t margin = std::ptrdiff_t(marginSeconds * sampleRate);
    const std::ptrdiff_t begin =
        ends == TrimEnds::Both ? std::max<std::ptrdiff_t>(0, (first - samples.begin()) - margin) : 0;
    const std::ptrdiff_t end =
        std::min<std::ptrdiff_t>(std::ptrdiff_t(samples.size()), (last - samples.begin()) + margin);
    samples = std::vector<float>(samples.begin() + begin, samples.begin() + end);
}

std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0 || fromRate == toRate) return samples;
    constexpr int kHalfWidth = 24;
    const double step = double(fromRate) / toRate;
    // Below the lower of the two Nyquist frequencies, with room for the window's transition band.
    const double cutoff = 0.95 * std::min(1.0, double(toRate) / fromRate);
    const size_t count = size_t(std::floor(samples.size() / step));
    std::vector<float> out(count);
    for (size_t n = 0; n < count; ++n) {
        const double t = n * step;
        const long centre = long(std::floor(t));
        double sum = 0.0;
        // 48 input samples around t, from 23 before its whole part to 24 after. Those outside the
        // clip count as zero.
        for (long k = centre - kHalfWidth + 1; k <= centre + kHalfWidth; ++k) {
            if (k < 0 || k >= long(samples.size())) continue;
            const double x = t - double(k);
            const double arg = std::numbers::pi * cutoff * x;
            // The limit at zero, where the quotient would be 0 / 0.
            const double sinc = std::abs(arg) < 1e-9 ? 1.0 : std::sin(arg) / arg;
            // Hann window: 1 at the centre, falling to 0 at 24 samples' distance, so the sinc is
            // not cut off abruptly.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kHalfWidth);
            // The cutoff factor keeps the filter's gain near 1 in the passband; without it the
            // level would rise as the cutoff falls.
            sum += samples[size_t(k)] * cutoff * sinc * window;
        }
        out[n] = float(sum);
    }
    return out;
}

}  // namespace content
