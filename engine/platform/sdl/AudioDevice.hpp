// SDL backend: the sound card.
// Implements: opening the default output at 44.1 kHz float stereo (at most 1024 frames a buffer), feeding it
// from a Mixer on SDL's audio thread, and playing on silently by the engine clock when there is no device.
#pragma once
#include <SDL.h>

#include "engine/audio/Mixer.hpp"

namespace engine {

class AudioDevice {
  public:
    static constexpr int kMaxBufferFrames = 1024;

    // The mixer must outlive the device: SDL calls into it until Close.
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False (with a warning) when there is no device; the app then plays on silently.
    bool Open();
    void Close();
    bool IsOpen() const { return device_ != 0; }
    int BufferFrames() const { return bufferFrames_; }

    // Called once a frame with the real (unscaled) delta: without a device the clock moves the mixer.
    void Update(double realDeltaSeconds);

  private:
    static void SDLCALL Feed(void* self, Uint8* stream, int bytes);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    int bufferFrames_ = 0;
};

}  // namespace engine
