// A sound held in memory as interleaved float samples at the mixer's rate, whatever it was stored as.
// Clips are immutable once made, so the mixer's thread may read them while the game shares them around.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    // WAV or OGG Vorbis, told apart by their first bytes; the name is the file name without extension.
    // A missing or bad file is logged and answers nullptr.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> FromMemory(const std::string& name,
                                                 std::span<const std::uint8_t> bytes);
    // Interleaved samples of 1 or 2 channels at any rate; converted to kFrequency.
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::span<const float> samples,
                                                  int channels, int frequency = kFrequency);

    const std::string& name() const { return name_; }
    const std::vector<float>& data() const { return data_; }
    int frequency() const { return kFrequency; }
    int channels() const { return channels_; }
    // Sample frames per channel, as a clip's length is counted.
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    float length() const { return static_cast<float>(samples()) / kFrequency; }

  private:
    AudioClip(std::string name, std::vector<float> data, int channels);
    friend class AudioClipConverter;

    std::string name_;
    std::vector<float> data_;
    int channels_;
};

}  // namespace engine
