// Localized labels: shown when they start, shown again on each language change, with table line breaks
// made real, a fixed prefix and suffix, and the "NOT FOUND" forms for codes the texts lack.
#include "services/localization/SetText.hpp"

#include <gtest/gtest.h>

#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/testing/Harness.hpp"
#include "services/localization/ExtendedSetText.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo {
namespace {

using L = engine::SystemLanguage;

// Each test gets its own small Texts.csv in the harness's data directory. A test that wants a
// Localization has to call Services inside its BuildScene; without that call the labels find none.
struct SetTextTest : ::testing::Test {
    engine::test::Harness h;
    Localization* localization = nullptr;

    void SetUp() override {
        engine::Resources::SetRoots({h.dataDir()});
        // The doubled backslashes put a backslash and a letter into the file, not a real break, so
        // the label has something to convert. The ONLY_EN row stops after English, which leaves
        // that code without a Spanish text.
        ASSERT_TRUE(engine::Files::WriteText(engine::Files::Join(h.dataDir(), "Texts.csv"),
                                             "Code,English,Spanish\n"
                                             "HELLO,Hello,Hola\n"
                                             "TWO_LINES,One\\nTwo\\r,Uno\\nDos\n"
                                             "ONLY_EN,Only English"));
    }
    // The roots are static and outlive the fixture, so they are set back for the tests that
    // follow.
    void TearDown() override { engine::Resources::SetRoots({"assets"}); }

    // Builds an object with a text and a label component of type T. The text starts as "authored",
    // so a test can tell a label that was never written from one that was. The code and the
    // configure step are applied before the component starts, as scene-set values would be.
    template <class T = SetText>
    T* Label(const std::string& code, const std::function<void(T&)>& configure = {}) {
        auto* go = engine::GameObject::Create("Label " + code);
        go->AddComponent<engine::Text>()->text = "authored";
        auto* setText = go->AddComponent<T>();
        setText->textCode = code;
        if (configure) configure(*setText);
        return setText;
    }
    static const std::string& Shown(const SetText* setText) {
        return setText->GetComponent<engine::Text>()->text;
    }
    void Services() {
        localization = engine::GameObject::Create("Localization")->AddComponent<Localization>();
        localization->_languages = {L::English, L::Spanish};
    }
};

TEST_F(SetTextTest, LabelsShowTheirCodeWhenTheyStartAndFollowTheLanguage) {
    SetText *hello, *lines, *missing, *empty, *only;
    h.BuildScene([&] {
        Services();
        hello = Label("HELLO");
        lines = Label("TWO_LINES");
        missing = Label("NOPE");
        empty = Label("");
        only = Label("ONLY_EN");
    });
    EXPECT_EQ(Shown(hello), "authored");  // until it starts
    h.Step();
    EXPECT_EQ(Shown(hello), "Hello");
    EXPECT_EQ(Shown(lines), "One\nTwo\r");
    EXPECT_EQ(Shown(missing), "'NOPE' NOT FOUND");
    EXPECT_EQ(Shown(empty), "authored");
    // No step follows: the change itself must refresh the labels that have subscribed.
    localization->SetLanguage(L::Spanish);
    EXPECT_EQ(Shown(hello), "Hola");
    EXPECT_EQ(Shown(lines), "Uno\nDos");
    // A known code without a text in the current language is worded differently from an unknown
    // code such as NOPE.
    EXPECT_EQ(Shown(only), "'ONLY_EN' not valid SystemLanguage");
    EXPECT_EQ(Shown(empty), "authored");

    // The new code is looked up in the language set above, Spanish, and is shown without a further
    // step.
    hello->SetTextCode("ONLY_EN");
    EXPECT_EQ(hello->GetTextCode(), "ONLY_EN");
    EXPECT_EQ(Shown(hello), "'ONLY_EN' not valid SystemLanguage");
}

TEST_F(SetTextTest, PrefixAndSuffixGoRoundTheTextAndTheirBreaksBecomeRealToo) {
    ExtendedSetText* label = nullptr;
    h.BuildScene([&] {
        Services();
        label = Label<ExtendedSetText>("HELLO", [](ExtendedSetText& t) {
            // This is again a backslash and an n, so the prefix must pass through the same
            // conversion as the table text.
            t._prefixText = "\\n* ";
            t._suffixText = " *";
        });
    });
    h.Step();
    EXPECT_EQ(Shown(label), "\n* Hello *");
    localization->SetLanguage(L::Spanish);
    EXPECT_EQ(Shown(label), "\n* Hola *");
}

TEST_F(SetTextTest, ADestroyedLabelIsDroppedFromTheLanguageChangeAndNoServiceIsLogged) {
    SetText* label = nullptr;
    h.BuildScene([&] {
        Services();
        label = Label("HELLO");
    });
    h.Step();
    // Counted after the step because labels subscribe in Start. Comparing with this count, not
    // with a fixed number, keeps the test independent of other subscribers.
    const std::size_t subscribers = localization->OnChangeLanguage.count();
    engine::Object::Destroy(label->gameObject());
    h.Step();
    EXPECT_EQ(localization->OnChangeLanguage.count(), subscribers - 1);
    localization->SetLanguage(L::Spanish);

    // This scene is built without Services, so the label finds no Localization, keeps its authored
    // text and logs the warning.
    h.BuildScene([&] { label = Label("HELLO"); });
    h.Step();
    EXPECT_EQ(Shown(label), "authored");
    EXPECT_TRUE(h.log.Contains("[SetText.Refresh] There is no Localization"));
}

}  // namespace
}  // namespace Quenzibo
