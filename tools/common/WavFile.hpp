// Mono 16-bit PCM WAV files: what the synthesiser and the voice pipeline write and the checks read back.
// Samples are floats in [-1, 1]; writing rounds and clamps, so nothing can wrap past full scale.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace content {

struct WavData {
    int sampleRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

class WavFile {
  public:
    static bool Write(const std::string& path, const WavData& wav);
    // Empty when the file is missing or is not mono 16-bit PCM; the reason is logged.
    static std::optional<WavData> Read(const std::string& path);
};

}  // namespace content
