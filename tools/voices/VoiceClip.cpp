// Runs espeak-ng with the sentence as a single argument and finishes its output.
#include "tools/voices/VoiceClip.hpp"

#include <filesystem>

#include "tools/common/AudioShaping.hpp"
#include "tools/common/RunProgram.hpp"
#include "tools/common/ToolLog.hpp"

namespace content {
namespace {

constexpr int kSampleRate = 44100;

}  // namespace

bool VoiceClip::Make(const std::string& espeak, const VoiceSettings& settings, const VoiceLanguage& language,
                     const std::string& sentence, const std::string& outPath) {
    const std::string spokenPath = outPath + ".espeak.wav";
    // "--" ends the options, so a sentence that starts with '-' is spoken rather than read as one.
    const int status = RunProgram({espeak, "-v", language.voice, "-s", std::to_string(settings.speed), "-p",
                                   std::to_string(settings.pitch), "-w", spokenPath, "--", sentence});
    auto spoken = status == 0 ? WavFile::Read(spokenPath) : std::nullopt;
    std::error_code ignored;
    std::filesystem::remove(spokenPath, ignored);
    if (!spoken || Peak(spoken->samples) <= 0.0f) {
        ToolLog::Error("[VoiceClip.Make] espeak-ng (" + language.voice + ") gave no sound for " + outPath +
                       (status == 0 ? "" : ", exit status " + std::to_string(status)));
        return false;
    }
    return WavFile::Write(outPath, Finish(std::move(*spoken)));
}

WavData VoiceClip::Finish(WavData spoken) {
    TrimSilence(spoken.samples, spoken.sampleRate, 50.0, 0.03);
    WavData out{kSampleRate, Resample(spoken.samples, spoken.sampleRate, kSampleRate)};
    Normalise(out.samples, -3.0);
    Fade(out.samples, kSampleRate, 0.005, 0.02);
    return out;
}

}  // namespace content
