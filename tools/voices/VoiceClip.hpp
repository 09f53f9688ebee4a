// One spoken clip: espeak-ng says the sentence into a scratch file, which is then finished like every
// other clip (silence trimmed, 44.1 kHz, peak at -3 dBFS, short fades) and written to its place.
#pragma once
#include <string>

#include "tools/common/WavFile.hpp"
#include "tools/voices/VoiceSettings.hpp"

namespace content {

class VoiceClip {
  public:
    // `espeak` is the path of espeak-ng. False (reported) when it fails or writes no usable sound.
    static bool Make(const std::string& espeak, const VoiceSettings& settings, const VoiceLanguage& language,
                     const std::string& sentence, const std::string& outPath);

    static WavData Finish(WavData spoken);
};

}  // namespace content
