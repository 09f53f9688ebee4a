// synth: renders every score of a sound book to <out-dir>/<name>.wav (mono, 16-bit, 44.1 kHz) and lists
// them in <out-dir>/manifest.json. Run by the build:
//   synth --instruments Instruments.json --book Sounds.json --out-dir content/Sounds
#include <filesystem>
#include <future>

#include "tools/common/ClipManifest.hpp"
#include "tools/common/CommandLine.hpp"
#include "tools/common/ToolLog.hpp"
#include "tools/common/WavFile.hpp"
#include "tools/synth/SoundBook.hpp"

using namespace content;

int main(int argc, char** argv) {
    constexpr int kSampleRate = 44100;
    CommandLine options(argc, argv, 1);
    const std::string instrumentsPath = options.Required("instruments");
    const std::string bookPath = options.Required("book");
    const std::filesystem::path outDir = options.Required("out-dir");
    if (!options.Ok()) return 2;
    const auto instrumentsJson = LoadJsonFile(instrumentsPath);
    const auto bookJson = LoadJsonFile(bookPath);
    if (!instrumentsJson || !bookJson) return 1;
    const InstrumentSet instruments = Instrument::LoadSet(*instrumentsJson, instrumentsPath);
    const std::vector<Score> scores = SoundBook::Load(*bookJson, bookPath);
    std::filesystem::create_directories(outDir);

    // Scores are independent: render them side by side, then write in a fixed order.
    std::vector<std::future<std::vector<float>>> renders;
    for (const Score& score : scores) {
        renders.push_back(
            std::async(std::launch::async, [&] { return score.Render(instruments, kSampleRate); }));
    }
    ClipManifest manifest(outDir.filename().string());
    for (size_t i = 0; i < scores.size(); ++i) {
        WavData wav{kSampleRate, renders[i].get()};
        const std::string file = scores[i].name + ".wav";
        if (!wav.samples.empty() && WavFile::Write((outDir / file).string(), wav)) {
            manifest.Add(scores[i].name, file, wav.Seconds(), scores[i].loop);
        }
    }
    manifest.Write((outDir / "manifest.json").string());
    return ToolLog::ErrorCount() == 0 ? 0 : 1;
}
