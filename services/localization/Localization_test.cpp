// The texts service in a scene: the language a run starts in, stepping, storing, fallback chains,
// several text resources, the language list read from the texts, and malformed data answered with the
// labels' "NOT FOUND" forms.
#include "services/localization/Localization.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/testing/Harness.hpp"
#include "services/localization/SetLanguageCallbacks.hpp"

namespace Quenzibo {
namespace {

using engine::Prefs;
using L = engine::SystemLanguage;

// The gaps in these rows are deliberate. ONLY_EN stops after its second field, so Spanish,
// Portuguese and French have no field at all, while ONLY_ES has an empty English field and the
// trailing comma of EMPTY_FR gives an empty French one. The fallback test relies on that
// difference. In LOADING, the Portuguese format never closes its brace and the French one asks for
// argument 1 where callers pass only argument 0.
constexpr const char* kTexts =
    "Code,English,Spanish,Portuguese,French\n"
    "HELLO,Hello,Hola,Olá,Bonjour\n"
    "ONLY_EN,Only English\n"
    "ONLY_ES,,Solo español\n"
    "EMPTY_FR,Empty,Vacío,Vazio,\n"
    "LOADING,Loading {0:0}%,Cargando {0:0}%,\"Carregando {0:0\",Chargement {1} %";

struct LocalizationTest : ::testing::Test {
    engine::test::Harness h;
    Localization* localization = nullptr;

    // The root has to be set before a scene is built, because most tests leave `textsResources`
    // alone and expect the service to find this "Texts" file.
    void SetUp() override {
        engine::Resources::SetRoots({h.dataDir()});
        Write("Texts", kTexts);
    }
    // The resource roots are static and outlive the fixture, so they are put back for whatever
    // test runs next.
    void TearDown() override { engine::Resources::SetRoots({"assets"}); }
    // A failed ASSERT in this helper returns from the helper only; the calling test is marked as
    // failed but runs on.
    void Write(const std::string& name, const std::string& csv) {
        ASSERT_TRUE(engine::Files::WriteText(engine::Files::Join(h.dataDir(), name + ".csv"), csv));
    }
    // `configure` runs after `_languages` is set and still inside the scene callback, so the
    // fallback pairs and resource names are in place by the time BuildScene returns and the tests
    // read the service.
    void Build(std::vector<L> languages, const std::function<void(Localization&)>& configure = {}) {
        h.BuildScene([&] {
            localization = engine::GameObject::Create("Localization")->AddComponent<Localization>();
            localization->_languages = std::move(languages);
            if (configure) configure(*localization);
        });
    }
};

// A listed stored language beats the device: 14 gives French although the device says Spanish. An
// unlisted device language gives English if the list has it, otherwise the first entry. An
// unlisted stored language goes straight to the first entry, so the last row expects German even
// though English is listed.
TEST_F(LocalizationTest, ChoosesTheStartLanguageFromTheStoreTheDeviceAndTheList) {
    const struct {
        const char* what;
        std::optional<int> stored;
        L device;
        std::vector<L> languages;
        L chosen;
    } cases[] = {
        {"stored", 14, L::Spanish, {L::English, L::Spanish, L::French}, L::French},
        {"device", std::nullopt, L::Spanish, {L::English, L::Spanish}, L::Spanish},
        {"device unlisted", std::nullopt, L::Japanese, {L::Spanish, L::English}, L::English},
        {"device unlisted, no English", std::nullopt, L::Japanese, {L::French, L::Spanish}, L::French},
        {"stored Spanish, unlisted", 34, L::Spanish, {L::German, L::English}, L::German},
    };
    for (const auto& c : cases) {
        // Without this, the 14 stored by the first row would still be there for the second and
        // hide the device language.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("Language", *c.stored);
        engine::Application::SetSystemLanguage(c.device);
        Build(c.languages);
        EXPECT_EQ(localization->language(), c.chosen) << c.what;
        // Only a choice is stored: a device language may still change until the child picks one.
        EXPECT_EQ(Prefs::GetInt("Language", -1), c.stored.value_or(-1)) << c.what;
        // GetSystemLanguage answers English for an unlisted device even when the list lacks
        // English. In the fourth row it therefore gives English while the chosen language is
        // French.
        EXPECT_EQ(localization->GetSystemLanguage(),
                  std::find(c.languages.begin(), c.languages.end(), c.device) != c.languages.end()
                      ? c.device
                      : L::English)
            << c.what;
    }
}

TEST_F(LocalizationTest, SetLanguageRaisesTheChangeBeforeStoringAndAcceptsAnyLanguage) {
    Build({L::English, L::Spanish});
    int storedDuringEvent = -1, raised = 0;
    localization->OnChangeLanguage.Add([&] {
        ++raised;
        storedDuringEvent = Prefs::GetInt("Language", -1);
    });
    localization->SetLanguage(L::Portuguese);
    // `storedDuringEvent` starts at -1, the same value it gets when nothing is stored, so only
    // this count proves that the listener ran.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(storedDuringEvent, -1);
    EXPECT_EQ(Prefs::GetInt("Language", -1), static_cast<int>(L::Portuguese));
    EXPECT_EQ(localization->GetText("HELLO"), "Olá");
}

TEST_F(LocalizationTest, SteppingWrapsAndStartsOverFromALanguageNotInTheList) {
    Build({L::English, L::Spanish, L::French});
    int raised = 0;
    localization->OnChangeLanguage.Add([&] { ++raised; });
    localization->PrevLanguage();
    EXPECT_EQ(localization->language(), L::French);
    localization->NextLanguage();
    EXPECT_EQ(localization->language(), L::English);

    // German is not in the list, and the results are those of a position of -1: one step forward
    // gives 0, English, and one step back gives -2, which wraps to 1 in a list of three, Spanish.
    localization->SetLanguage(L::German);
    localization->NextLanguage();
    EXPECT_EQ(localization->language(), L::English);
    localization->SetLanguage(L::German);
    localization->PrevLanguage();
    EXPECT_EQ(localization->language(), L::Spanish);  // the entry before the last
    EXPECT_EQ(Prefs::GetInt("Language", -1), static_cast<int>(L::Spanish));
    // Four steps and two SetLanguage calls, each raising the change once.
    EXPECT_EQ(raised, 6);

    SetLanguageCallbacks* buttons = localization->gameObject()->AddComponent<SetLanguageCallbacks>();
    buttons->NextLanguage();
    EXPECT_EQ(localization->language(), L::French);
    buttons->PrevLanguage();
    buttons->PrevLanguage();
    EXPECT_EQ(localization->language(), L::English);
    buttons->SetLanguage(L::Spanish);
    EXPECT_EQ(localization->GetText("HELLO"), "Hola");
}

TEST_F(LocalizationTest, FallbackChainsEndAtATextOrAtTheNotValidForm) {
    Build({L::English}, [](Localization& l) {
        l._fallbackLanguages = {
            {L::Portuguese, L::Spanish}, {L::Spanish, L::English}, {L::German, L::Italian}};
    });
    // A missing field passes the question on to the fallback, while an empty field ends the search
    // with an empty text. A known code whose chain runs out gives "not valid SystemLanguage"; a
    // code in no row gives "NOT FOUND".
    const struct {
        L language;
        const char* code;
        const char* text;
    } cases[] = {
        {L::Portuguese, "HELLO", "Olá"},                               // its own text
        {L::Portuguese, "ONLY_EN", "Only English"},                    // Portuguese → Spanish → English
        {L::Spanish, "ONLY_EN", "Only English"},                       // a short row
        {L::English, "ONLY_ES", ""},                                   // an empty text counts
        {L::French, "EMPTY_FR", ""},                                   // an empty last field too
        {L::French, "ONLY_EN", "'ONLY_EN' not valid SystemLanguage"},  // no fallback
        {L::German, "HELLO", "'HELLO' not valid SystemLanguage"},      // German → Italian, which has none
        {L::English, "NOPE", "'NOPE' NOT FOUND"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localization->GetText(c.language, c.code), c.text)
            << engine::SystemLanguageName(c.language) << " " << c.code;
    EXPECT_TRUE(h.log.Contains("[Localization.GetText] 'NOPE' NOT FOUND"));
}

TEST_F(LocalizationTest, MalformedDataIsLoggedAndAnsweredWithTheNotFoundForms) {
    Build({L::English, L::Spanish, L::Portuguese, L::French}, [](Localization& l) {
        // A loop, and a language given two fallbacks.
        l._fallbackLanguages = {{L::German, L::Italian}, {L::Italian, L::German}, {L::German, L::English}};
    });
    EXPECT_TRUE(h.log.Contains("German has two fallback languages; the first one is used"));
    // HELLO has an English text, so an answer of "Hello" here would mean that the second pair for
    // German had been used. The first pair leads to Italian and back, and the lookup must still
    // end.
    EXPECT_EQ(localization->GetText(L::German, "HELLO"), "'HELLO' not valid SystemLanguage");
    EXPECT_TRUE(h.log.Contains("The fallback languages of German loop back to German"));

    // The format `{0:0}` rounds to a whole number: 45.2 becomes 45 and, below, 99.6 becomes 100.
    EXPECT_EQ(localization->GetFormattedText("LOADING", {45.2}), "Loading 45%");
    localization->SetLanguage(L::Spanish);
    EXPECT_EQ(localization->GetFormattedText("LOADING", {99.6}), "Cargando 100%");
    localization->SetLanguage(L::Portuguese);  // an unclosed brace
    EXPECT_EQ(localization->GetFormattedText("LOADING", {45.0}), "'LOADING' NOT FOUND");
    EXPECT_TRUE(h.log.Contains("The Portuguese text of 'LOADING' is not a usable format"));
    localization->SetLanguage(L::French);  // asks for a second number
    EXPECT_EQ(localization->GetFormattedText("LOADING", {45.0}), "'LOADING' NOT FOUND");
    EXPECT_EQ(localization->GetFormattedText("NOPE", {1.0}), "'NOPE' NOT FOUND");
}

TEST_F(LocalizationTest, AnEmptyLanguageListStartsInEnglishAndStepsNowhere) {
    // Stored before Build, since the start language is chosen while the scene is built. With no
    // list to match it against, the stored value does not count.
    Prefs::SetInt("Language", 34);
    Build({});
    EXPECT_EQ(localization->language(), L::English);
    localization->NextLanguage();
    EXPECT_EQ(localization->language(), L::English);
    // Counted over the start and the single step together.
    EXPECT_EQ(h.log.Count("The language list is empty"), 2);
}

TEST_F(LocalizationTest, SeveralResourcesMergeAndTheFirstGivesTheLanguageList) {
    Write("More", "Code,German,English\nHELLO,Hallo,Howdy\nBYE,Tschüss,Bye");
    Write("Broken", "Code,Elvish\nHELLO,Mae govannen");
    Build({L::Spanish}, [](Localization& l) {
        // "Missing" has no file and "Broken" has an unknown language in its header; neither may
        // keep "More" from being read after them.
        l.textsResources = {"Texts", "Missing", "Broken", "More"};
        l._reloadLanguageListOnStart = true;
    });
    EXPECT_EQ(localization->GetText(L::English, "HELLO"), "Hello");  // the first resource wins
    // Resources merge by whole rows, not by fields. "Texts" already owns HELLO, so the German
    // "Hallo" in "More" is not added to it, while BYE, which only "More" has, is taken over.
    EXPECT_EQ(localization->GetText(L::German, "HELLO"), "'HELLO' not valid SystemLanguage");
    EXPECT_EQ(localization->GetText(L::German, "BYE"), "Tschüss");
    EXPECT_TRUE(h.log.Contains("Elvish is not a valid SystemLanguage value"));
    // These are the header columns of "Texts" in their order; German, a column of "More" alone,
    // stays out.
    EXPECT_EQ(localization->languages(), (std::vector<L>{L::English, L::Spanish, L::Portuguese, L::French}));
    // The start language was chosen from the scene's list, before the reload.
    EXPECT_EQ(localization->language(), L::Spanish);
}

}  // namespace
}  // namespace Quenzibo
