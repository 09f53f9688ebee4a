// What the build put in <build>/content: every manifest entry is a valid, non-empty WAV of the length it
// states, every voice key is spoken in every language, and nothing listed is missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/common/JsonFields.hpp"
#include "tools/common/WavFile.hpp"
#include "tools/voices/VoiceSettings.hpp"
#include "tools/voices/VoiceTable.hpp"

namespace content {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = TW_CONTENT_DIR;

// The clips of one folder's manifest, after checking each against its file.
std::vector<std::string> CheckFolder(const fs::path& folder) {
    std::vector<std::string> names;
    const auto manifest = LoadJsonFile((folder / "manifest.json").string());
    EXPECT_TRUE(manifest) << folder;
    if (!manifest) return names;
    EXPECT_EQ(manifest->value("folder", ""), folder.filename().string());
    const Json clips = manifest->value("clips", Json::object());
    for (const auto& [name, clip] : clips.items()) {
        names.push_back(name);
        const fs::path file = folder / clip.value("file", "");
        const auto wav = WavFile::Read(file.string());
        EXPECT_TRUE(wav) << file;
        if (!wav) continue;
        EXPECT_EQ(wav->sampleRate, 44100) << file;
        EXPECT_GT(wav->samples.size(), 0u) << file;
        EXPECT_NEAR(wav->Seconds(), clip.value("seconds", 0.0), 0.001) << file;
    }
    return names;
}

TEST(ContentCheck, SoundsAndSongsAreListedAndValid) {
    const std::vector<std::string> sounds = CheckFolder(kContent / "Sounds");
    const std::vector<std::string> songs = CheckFolder(kContent / "Songs");
    EXPECT_GE(sounds.size(), 29u);  // 14 effects and 15 xylophone bars
    EXPECT_GE(songs.size(), 11u);   // the menu's, one per game, and the songs a game plays itself
    for (const char* name : {"jingle", "xylo_C4", "xylo_C6", "scratch"}) {
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), name), sounds.end()) << name;
    }
}

TEST(ContentCheck, EveryVoiceKeyIsSpokenInEveryLanguage) {
    const auto languagesJson = LoadJsonFile(TW_ASSETS_DIR "/voices/Languages.json");
    const auto tableJson = LoadJsonFile((kContent / "voices" / "VoiceTable.json").string());
    ASSERT_TRUE(languagesJson && tableJson);
    const auto settings = VoiceSettings::FromJson(*languagesJson, "Languages.json");
    const auto table = VoiceTable::FromJson(*tableJson, "VoiceTable.json");
    ASSERT_TRUE(settings && table);
    ASSERT_EQ(settings->languages.size(), 8u);
    for (const VoiceLanguage& language : settings->languages) {
        std::vector<std::string> clips = CheckFolder(kContent / "LocalizedAudios" / language.name);
        std::vector<std::string> keys = table->keys();
        std::sort(clips.begin(), clips.end());
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(clips, keys) << language.name;
    }
}

}  // namespace
}  // namespace content
