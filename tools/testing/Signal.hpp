// Measures the tests use to judge generated sound the way an ear would: the pitch a window of samples
// carries (zero crossings for a pure tone, autocorrelation for rich ones) and its loudness.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace content::testing {

inline std::vector<float> Window(const std::vector<float>& samples, double fromSeconds, double seconds,
                                 int sampleRate) {
    const size_t from = std::min(samples.size(), size_t(fromSeconds * sampleRate));
    const size_t to = std::min(samples.size(), from + size_t(seconds * sampleRate));
    return std::vector<float>(samples.begin() + long(from), samples.begin() + long(to));
}

// A pure tone crosses zero twice per cycle.
inline double ZeroCrossingFrequency(const std::vector<float>& window, int sampleRate) {
    if (window.size() < 2) return 0.0;
    int crossings = 0;
    for (size_t i = 1; i < window.size(); ++i) crossings += (window[i - 1] < 0.0f) != (window[i] < 0.0f);
    return crossings / 2.0 * sampleRate / double(window.size() - 1);
}

// The period is the first lag whose normalised autocorrelation comes close to the best one, which
// avoids taking a multiple of the period (an octave too low) for the fundamental.
inline double AutocorrelationPitch(const std::vector<float>& window, int sampleRate, double minHz = 60.0,
                                   double maxHz = 2500.0) {
    const size_t minLag = size_t(sampleRate / maxHz), maxLag = size_t(sampleRate / minHz);
    if (window.size() <= 2 * maxLag) return 0.0;
    const size_t n = window.size() - maxLag - 1;
    std::vector<double> r(maxLag + 2, 0.0);
    double energy = 0.0;
    for (size_t i = 0; i < n; ++i) energy += double(window[i]) * window[i];
    if (energy <= 0.0) return 0.0;
    double best = 0.0;
    for (size_t lag = minLag; lag <= maxLag + 1; ++lag) {
        double sum = 0.0;
        for (size_t i = 0; i < n; ++i) sum += double(window[i]) * window[i + lag];
        r[lag] = sum / energy;
        if (lag <= maxLag) best = std::max(best, r[lag]);
    }
    for (size_t lag = minLag + 1; lag <= maxLag; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            const double denominator = a - 2.0 * b + c;
            const double shift = denominator != 0.0 ? 0.5 * (a - c) / denominator : 0.0;
            return sampleRate / (double(lag) + shift);
        }
    }
    return 0.0;
}

// Mean power near one frequency: Goertzel over short blocks, averaged, so that noise gives a steady answer.
inline double BandPower(const std::vector<float>& window, double hz, int sampleRate) {
    constexpr size_t kBlock = 1024;
    const double coefficient = 2.0 * std::cos(2.0 * 3.141592653589793 * hz / sampleRate);
    double total = 0.0;
    size_t blocks = 0;
    for (size_t start = 0; start + kBlock <= window.size(); start += kBlock, ++blocks) {
        double s1 = 0.0, s2 = 0.0;
        for (size_t i = start; i < start + kBlock; ++i) {
            const double s0 = window[i] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        total += (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(kBlock);
    }
    return blocks ? total / double(blocks) : 0.0;
}

inline double Rms(const std::vector<float>& samples) {
    double energy = 0.0;
    for (float s : samples) energy += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(energy / double(samples.size()));
}

inline double ToDb(double level) {
    return 20.0 * std::log10(level);
}

}  // namespace content::testing
