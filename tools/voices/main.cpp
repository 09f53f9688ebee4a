// voicegen: the build's steps from the voice table to LocalizedAudios/<Language>/<key>.wav.
//   voicegen split --table T --languages L --out-dir D     one text file per sentence, rewritten only when it
//                                                        changed, so only changed clips are spoken again
//   voicegen speak --espeak P --languages L --language English --text-file X --out Y.wav
//   voicegen manifest --table T --language English --dir D  D/manifest.json: key -> file and length
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/common/ClipManifest.hpp"
#include "tools/common/CommandLine.hpp"
#include "tools/common/ToolLog.hpp"
#include "tools/voices/VoiceClip.hpp"
#include "tools/voices/VoiceTable.hpp"

using namespace content;
namespace fs = std::filesystem;

namespace {

// Runs one of three steps, chosen by the first argument, that hand work on through files: Split
// writes <out-dir>/<language>/<key>.txt, Speak turns one such text into a clip, and Manifest
// measures the finished clips, so they have to run in that order. The steps return 2 for a bad
// command line, 1 for a failure and 0 for success. Split and Manifest carry on past single errors
// and take their result from ToolLog's count at the end, so one run can report several problems.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteIfChanged(const fs::path& path, const std::string& text) {
    // An unreadable file gives nullopt, which differs from every text, so a new file is written
    // even for an empty sentence. Returning early leaves the modification time alone, which is how
    // a build that compares times knows that the clip is still current. Both directions use binary
    // mode, so the bytes compare exactly.
    if (ReadText(path) == text) return;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) ToolLog::Error("[voicegen.split] cannot write " + path.string());
}

int Split(CommandLine& options) {
    const std::string tablePath = options.Required("table"), languagesPath = options.Required("languages");
    const fs::path outDir = options.Required("out-dir");
    if (!options.Ok()) return 2;
    const auto tableJson = LoadJsonFile(tablePath), languagesJson = LoadJsonFile(languagesPath);
    const auto table = tableJson ? VoiceTable::FromJson(*tableJson, tablePath) : std::nullopt;
    const auto settings =
        languagesJson ? VoiceSettings::FromJson(*languagesJson, languagesPath) : std::nullopt;
    if (!table || !settings) return 1;
    // Gaps do not stop the step: the sentences that exist are still written, but the logged errors
    // make it return 1.
    for (const std::string& gap : table->Gaps(*settings)) {
        ToolLog::Error("[voicegen.split] " + tablePath + ": " + gap +
                       " has no sentence (or names a language missing from " + languagesPath + ")");
    }
    for (const std::string& key : table->keys()) {
        // The loop follows the configured languages, so a sentence under an unknown language gets
        // no file; it was reported as a gap above.
        for (const VoiceLanguage& language : settings->languages) {
            if (const auto sentence = table->Sentence(key, language.name)) {
                WriteIfChanged(outDir / language.name / (key + ".txt"), *sentence);
            }
        }
    }
    return ToolLog::ErrorCount() == 0 ? 0 : 1;
}

int Speak(CommandLine& options) {
    const std::string espeak = options.Required("espeak"), languagesPath = options.Required("languages");
    const std::string languageName = options.Required("language");
    const fs::path textPath = options.Required("text-file"), outPath = options.Required("out");
    if (!options.Ok()) return 2;
    const auto languagesJson = LoadJsonFile(languagesPath);
    const auto settings =
        languagesJson ? VoiceSettings::FromJson(*languagesJson, languagesPath) : std::nullopt;
    // This points into settings, which therefore has to stay alive and unchanged until Make
    // returns.
    const VoiceLanguage* language = settings ? settings->Find(languageName) : nullptr;
    // The whole file is the sentence, byte for byte as Split wrote it.
    const auto sentence = ReadText(textPath);
    if (!language || !sentence) {
        ToolLog::Error("[voicegen.speak] no language '" + languageName + "' or no text in " +
                       textPath.string());
        return 1;
    }
    // The directory must exist before Make runs, because espeak-ng writes its scratch file next to
    // the clip.
    fs::create_directories(outPath.parent_path());
    return VoiceClip::Make(espeak, *settings, *language, *sentence, outPath.string()) ? 0 : 1;
}

int Manifest(CommandLine& options) {
    const std::string tablePath = options.Required("table"), language = options.Required("language");
    const fs::path dir = options.Required("dir");
    if (!options.Ok()) return 2;
    const auto tableJson = LoadJsonFile(tablePath);
    const auto table = tableJson ? VoiceTable::FromJson(*tableJson, tablePath) : std::nullopt;
    if (!table) return 1;
    ClipManifest manifest(language);
    for (const std::string& key : table->keys()) {
        const std::string file = key + ".wav";
        // The length comes from the clip itself, so a clip that cannot be read gets no entry. The
        // last argument is the loop flag: spoken clips play once.
        if (const auto wav = WavFile::Read((dir / file).string()))
            manifest.Add(key, file, wav->Seconds(), false);
    }
    // The manifest is written even after errors, with the clips that could be read; the exit
    // status tells the build about the errors.
    manifest.Write((dir / "manifest.json").string());
    return ToolLog::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // With no arguments the step is empty, matches none of the names below and ends in the usage
    // error.
    const std::string step = argc > 1 ? argv[1] : "";
    // Options are read from index 2, after the program name and the step word.
    CommandLine options(argc, argv, 2);
    if (step == "split") return Split(options);
    if (step == "speak") return Speak(options);
    if (step == "manifest") return Manifest(options);
    ToolLog::Error("[voicegen] the first word is split, speak or manifest");
    return 2;
}
