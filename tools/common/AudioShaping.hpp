// The finishing steps every generated clip goes through so that all of them behave alike in the mixer:
// one sample rate, a fixed peak level (never clipping), trimmed silence and short fades against clicks.
#pragma once
#include <vector>

namespace content {

float Peak(const std::vector<float>& samples);

// Scales so the largest sample sits at peakDb dBFS; silence stays silent.
void Normalise(std::vector<float>& samples, double peakDb);

// Scales to an RMS level of rmsDb dBFS, or less if the peak would pass ceilingDb: pieces of music
// of different textures then sound about equally loud.
void NormaliseLoudness(std::vector<float>& samples, double rmsDb, double ceilingDb);

// Raised-cosine fades over the first and the last samples.
void Fade(std::vector<float>& samples, int sampleRate, double inSeconds, double outSeconds);

enum class TrimEnds { Both, EndOnly };

// Cuts samples quieter than thresholdDb below the peak off the ends, keeping a margin.
void TrimSilence(std::vector<float>& samples, int sampleRate, double thresholdDb, double marginSeconds,
                 TrimEnds ends = TrimEnds::Both);

// Band-limited (windowed sinc) change of sample rate.
std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate);

}  // namespace content
