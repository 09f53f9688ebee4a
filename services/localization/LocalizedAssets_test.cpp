// The per-language asset containers: every language of the build has every voice key, containers swap
// with the language (a clip still playing keeps playing to its end), a language without a container
// answers nothing, a container takes what its language lacks from the default language, and the older
// clip loader's fallbacks.
#include "services/localization/LocalizedAssets.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Resources.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAudios.hpp"

namespace Quenzibo {
namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using L = engine::SystemLanguage;
// The build's own content, passed in as a macro. SetUp makes it the first resource root, and
// Folder copies real clips out of it.
const fs::path kContent = TW_CONTENT_DIR;

struct LocalizedAssetsTest : ::testing::Test {
    engine::test::Harness h;
    Localization* localization = nullptr;

    void SetUp() override {
        engine::Resources::SetRoots({kContent.string(), "assets"});
        // Resource paths carry no extension, so the loader looks for the ".wav" itself. It answers
        // null for a missing file, which is what lets LocalizedAudios go on to its default
        // language.
        engine::Resources::RegisterLoader<AudioClip>(
            [](const std::string& path) -> std::shared_ptr<AudioClip> {
                auto file = engine::Resources::Locate(path, {".wav"});
                return file ? AudioClip::Load(*file) : nullptr;
            });
    }
    void TearDown() override { engine::Resources::SetRoots({"assets"}); }

    // The texts service and the loader of type T on one app-wide object.
    template <class T>
    T* Build(L language, const std::function<void(T&)>& configure = {}) {
        // `configure` runs while the scene is built, before the loader's Start, so fields such as
        // the folder name or the key list are set in time for the first load.
        T* loader = nullptr;
        h.BuildScene([&] {
            auto* go = engine::GameObject::Create("Services");
            localization = go->AddComponent<Localization>();
            localization->_languages = {L::English, L::Spanish, L::French, L::German};
            loader = go->AddComponent<T>();
            if (configure) configure(*loader);
        });
        // Set before the step that starts the loader, so its first Load already reads the wanted
        // language and does not depend on a change event it has not subscribed to yet.
        localization->SetLanguage(language);
        h.Step();  // the loader starts
        return loader;
    }
    // A folder of clips copied from the build's English voices, with its manifest.
    void Folder(const fs::path& dir, const std::vector<std::pair<std::string, std::string>>& clips) {
        fs::create_directories(dir);
        engine::Json manifest = {{"folder", dir.filename().string()}, {"clips", engine::Json::object()}};
        for (const auto& [key, from] : clips) {
            fs::copy_file(kContent / "LocalizedAudios" / from, dir / (key + ".wav"),
                          fs::copy_options::overwrite_existing);
            // The length is a fixed 1.0 whatever the clip's real length; the tests that use these
            // folders compare samples or clip objects, not durations.
            manifest["clips"][key] = {{"file", key + ".wav"}, {"seconds", 1.0}, {"loop", false}};
        }
        ASSERT_TRUE(engine::Files::WriteText((dir / "manifest.json").string(), manifest.dump()));
    }
};

std::vector<std::string> VoiceKeys() {
    // Read straight from the working directory, not through the resource roots. An unreadable or
    // malformed table gives an empty list instead of a failure here.
    auto text = engine::Files::ReadText("assets/voices/VoiceTable.json");
    auto table = text ? engine::ParseJson(*text) : std::nullopt;
    std::vector<std::string> keys;
    if (table)
        for (const auto& [key, sentences] : table->items()) keys.push_back(key);
    return keys;
}

TEST_F(LocalizedAssetsTest, EveryLanguageOfTheBuildHasAClipForEveryVoiceKey) {
    const auto keys = VoiceKeys();
    // With an empty key list the loops below would check nothing and pass, so a missing or broken
    // voice table has to stop the test at this point.
    ASSERT_GE(keys.size(), 30u);
    // Containers are loaded directly by name, without a scene, so this list can go beyond the four
    // languages that Build gives the service.
    for (L language : {L::English, L::Spanish, L::French, L::Italian, L::Portuguese, L::German, L::Russian,
                       L::Indonesian}) {
        const std::string name = engine::SystemLanguageName(language);
        auto container =
            LanguageAssetsContainer::Load("LanguageAssetsContainers/" + name + "_AssetsContainer");
        ASSERT_TRUE(container) << name;
        for (const std::string& key : keys) {
            auto clip = container->Get<AudioClip>(key);
            ASSERT_TRUE(clip) << name << "/" << key;
            EXPECT_GT(clip->length(), 0.2f) << name << "/" << key;
            // Spoken in the language itself, not taken from the default language.
            EXPECT_TRUE(fs::exists(kContent / "LocalizedAudios" / name / (key + ".wav")))
                << name << "/" << key;
        }
    }
    // A warning during any load or lookup fails the test, even if every clip was found.
    EXPECT_TRUE(h.log.Lines().empty());
}

TEST_F(LocalizedAssetsTest, AClipStillPlayingWhenItsLanguageIsSwappedOutPlaysToItsEnd) {
    auto* assets = Build<LocalizedAssets>(L::English);
    auto english = LocalizedAssets::Get<AudioClip>("Wow");
    ASSERT_TRUE(english);
    // Weak pointers watch the container and the clip without keeping them alive; a shared one here
    // would make the release checks below fail.
    std::weak_ptr<LanguageAssetsContainer> firstContainer = assets->container();
    std::weak_ptr<AudioClip> playing = english;
    const float length = english->length();

    auto* voice = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
    voice->PlayOneShot(english);
    // Gives up the test's own hold on the clip. Once the container is swapped out, only playback
    // can be keeping it alive.
    english.reset();

    localization->SetLanguage(L::Spanish);
    EXPECT_TRUE(firstContainer.expired());  // released before the next was loaded
    auto spanish = LocalizedAssets::Get<AudioClip>("Wow");
    ASSERT_TRUE(spanish);
    // The same key must now give a different clip. The pointer made by lock() lives only for this
    // statement and so does not disturb the later expiry check.
    EXPECT_NE(spanish, playing.lock());
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_FALSE(playing.expired());  // the mixer shares the clip while it plays

    h.StepSeconds(length * 0.5f);
    EXPECT_TRUE(voice->isPlaying());
    // The second half plus a tenth of a second, to be past the end in spite of step rounding.
    h.StepSeconds(length * 0.5f + 0.1f);
    EXPECT_FALSE(voice->isPlaying());
    // The release is checked one step after playback is seen to have ended.
    h.Step();
    EXPECT_TRUE(playing.expired());  // and lets it go once it has ended
}

TEST_F(LocalizedAssetsTest, ALanguageWithoutAContainerAnswersNothingUntilTheLanguageChanges) {
    // No container exists under this folder name, so the load at Start fails and Get has nothing
    // to ask.
    Build<LocalizedAssets>(L::French, [](LocalizedAssets& a) { a._resourcesDirectoryName = "NoContainers"; });
    EXPECT_TRUE(
        h.log.Contains("Couldn't load LanguageAssetsDictionaries of language French. Please press the 'Load "
                       "Assets' button in "
                       "the inspector."));
    EXPECT_EQ(LocalizedAssets::Get<AudioClip>("Wow"), nullptr);
    EXPECT_TRUE(
        h.log.Contains("Localized Asset with key \"Wow\" not found.\nIt either does not exist, has not "
                       "been loaded, or could not be converted to type \"AudioClip\"."));

    // Load reads the folder name anew on each call. Assigning it loads nothing by itself; the
    // language change on the next line does, from
    // "LanguageAssetsContainers/German_AssetsContainer".
    LocalizedAssets::Instance()->_resourcesDirectoryName = "LanguageAssetsContainers";
    localization->SetLanguage(L::German);
    EXPECT_TRUE(LocalizedAssets::Get<AudioClip>("Wow"));
    // A picture under a key only the audio table has.
    EXPECT_EQ(LocalizedAssets::Get<engine::Sprite>("Wow"), nullptr);
    EXPECT_TRUE(h.log.Contains("could not be converted to type \"Sprite\"."));
    // Asked of the container itself, a type that is neither a clip nor a picture must still
    // compile and answer null.
    EXPECT_EQ(LocalizedAssets::Instance()->container()->Get<int>("Wow"), nullptr);
}

TEST_F(LocalizedAssetsTest, AContainerTakesWhatItsLanguageLacksFromTheDefaultLanguage) {
    const fs::path root = h.dataDir();
    // The data directory becomes the only root, so the build's real containers and voices cannot
    // fill a gap that the test made on purpose.
    engine::Resources::SetRoots({root.string()});
    // "Hello" exists in both languages but is copied from different recordings, so the samples
    // tell which folder it came from.
    Folder(root / "Voices" / "Spanish", {{"Hello", "Spanish/Wow.wav"}});
    Folder(root / "Voices" / "English", {{"Hello", "English/Wow.wav"}, {"OnlyEnglish", "English/Oops.wav"}});
    fs::create_directories(root / "Containers");
    // The third folder does not exist and the fourth entry is a number. Each is logged and passed
    // over, and the folders before them still count.
    ASSERT_TRUE(engine::Files::WriteText(
        (root / "Containers" / "Spanish_AssetsContainer.json").string(),
        R"({"audioClips": ["Voices/Spanish", "Voices/English", "Voices/Gone", 7]})"));
    auto container = LanguageAssetsContainer::Load("Containers/Spanish_AssetsContainer");
    ASSERT_TRUE(container);
    // "Hello" is in both folders and must appear once.
    EXPECT_EQ(container->_audioClipsDictionary.keys(), (std::vector<std::string>{"Hello", "OnlyEnglish"}));
    auto spanishWow = AudioClip::Load((kContent / "LocalizedAudios" / "Spanish" / "Wow.wav").string());
    // The expected clip was loaded separately from the content directory and is another object, so
    // samples are compared instead of pointers.
    EXPECT_EQ(container->Get<AudioClip>("Hello")->samples(), spanishWow->samples());  // its own first
    EXPECT_TRUE(container->Get<AudioClip>("OnlyEnglish"));
    EXPECT_TRUE(h.log.Contains("names 'Voices/Gone', which has no readable manifest.json"));
    EXPECT_TRUE(h.log.Contains("lists a folder under \"audioClips\" that is not a text"));
}

TEST_F(LocalizedAssetsTest, PicturesComeFromTheLanguagesPictureManifestsThenTheDefaultLanguages) {
    const fs::path root = h.dataDir();
    engine::Resources::SetRoots({root.string()});
    auto pictures = [&](const std::string& language, const std::string& manifest) {
        fs::create_directories(root / "Pictures" / language);
        ASSERT_TRUE(
            engine::Files::WriteText((root / "Pictures" / language / "manifest.json").string(), manifest));
    };
    // The sizes mark the origin: a Sun of 16 is Spanish and one of 32 English, while the Moon
    // exists only in English.
    pictures("Spanish", R"({"Sun": {"shape": "circle", "color": "#FFCC00", "size": [16, 16]}})");
    pictures("English", R"({"Sun": {"shape": "circle", "color": "#FFCC00", "size": [32, 32]},
                            "Moon": {"shape": "circle", "color": "#CCCCFF", "size": [24, 24]}})");
    const std::string description = R"({"sprites": ["Pictures/Spanish", "Pictures/English"]})";
    ASSERT_TRUE(engine::Files::WriteText((root / "Spanish_AssetsContainer.json").string(), description));

    // The renderer is global, so it is remembered here and put back right after the load, before
    // any ASSERT can leave the test early and let later tests run without one.
    engine::Renderer* renderer = engine::CanvasDrawPass::renderer();  // the harness's
    ASSERT_NE(renderer, nullptr);
    engine::CanvasDrawPass::SetRenderer(nullptr);
    auto withoutRenderer = LanguageAssetsContainer::Load("Spanish_AssetsContainer");
    engine::CanvasDrawPass::SetRenderer(renderer);
    // A missing renderer costs the container its pictures, not its existence.
    ASSERT_TRUE(withoutRenderer);
    EXPECT_EQ(withoutRenderer->Get<engine::Sprite>("Sun"), nullptr);
    EXPECT_TRUE(h.log.Contains(
        "The pictures of 'Pictures/Spanish' named by 'Spanish_AssetsContainer' need a renderer"));

    // The same description is loaded again with the renderer back; the container made without one
    // is not reused.
    auto container = LanguageAssetsContainer::Load("Spanish_AssetsContainer");
    ASSERT_TRUE(container);
    auto sun = container->Get<engine::Sprite>("Sun");
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->Size(), engine::Vec2(16, 16));  // its own first
    ASSERT_TRUE(container->Get<engine::Sprite>("Moon"));
    EXPECT_EQ(container->Get<engine::Sprite>("Moon")->Size(), engine::Vec2(24, 24));
    EXPECT_EQ(container->Get<AudioClip>("Sun"), nullptr);
}

TEST_F(LocalizedAssetsTest, TheOlderLoaderFallsBackToTheDefaultLanguageAndTakesAKeysFirstPath) {
    const fs::path root = h.dataDir();
    engine::Resources::SetRoots({root.string()});
    Folder(root / "LocalizedAudios" / "Spanish", {{"Wow", "Spanish/Wow.wav"}, {"Oops", "Spanish/Oops.wav"}});
    Folder(root / "LocalizedAudios" / "English",
           {{"Wow", "English/Wow.wav"}, {"Oops", "English/Oops.wav"}, {"Superb", "English/Superb.wav"}});
    auto* audios = Build<LocalizedAudios>(L::Spanish, [](LocalizedAudios& a) {
        // Keys and paths pair up by position. The second "wow" stands beside "Oops", which must be
        // ignored in favour of "Wow" at position 0. "gone" has a path without a file in either
        // language, and "nopath", at position 5, lies beyond the five paths.
        a._keysList = {"wow", "oops", "wow", "superb", "gone", "nopath"};
        a._pathsList = {"Wow", "Oops", "Oops", "Superb", "Gone"};
    });
    auto load = [](const std::string& path) { return engine::Resources::Load<AudioClip>(path); };
    // Pointers are compared, so this also expects Resources::Load to give the same object for a
    // path whose clip the loader still holds.
    EXPECT_EQ(audios->Get("wow"), load("LocalizedAudios/Spanish/Wow"));  // its first position's path
    EXPECT_EQ(audios->Get("oops"), load("LocalizedAudios/Spanish/Oops"));
    EXPECT_EQ(audios->Get("superb"), load("LocalizedAudios/English/Superb"));
    EXPECT_TRUE(
        h.log.Contains("AudioClip with key \"superb\" and path \"Superb\" does not exist in Spanish. Getting "
                       "AudioClip in English."));
    EXPECT_EQ(audios->Get("gone"), nullptr);
    EXPECT_TRUE(h.log.Contains(
        "AudioClip with key \"gone\" was deleted. Please use 'Load Audio Paths' Editor Button."));
    // A listed key without a path and an unlisted key both answer null, and only the logged
    // message tells them apart.
    EXPECT_EQ(audios->Get("nopath"), nullptr);
    EXPECT_TRUE(h.log.Contains("The key \"nopath\" has no path"));
    EXPECT_EQ(audios->Get("unlisted"), nullptr);
    EXPECT_TRUE(h.log.Contains("Localized Audio with key \"unlisted\" not found."));

    // The change event makes the loader fill its table again, so the Spanish clip under "wow" is
    // replaced.
    localization->SetLanguage(L::English);
    EXPECT_EQ(audios->Get("wow"), load("LocalizedAudios/English/Wow"));
}

}  // namespace
}  // namespace Quenzibo
