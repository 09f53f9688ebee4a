/*
 * Checks the overlay's content against the assets it names: text codes, voice keys, sprites and
 * button sizes. The fixture goes to the ShapeSorter scene and takes the overlay from its game. The
 * first two tests gather keys from the live objects and look them up in eight languages, so a
 * title or voice key added to the popup's lists is covered without a change here. The last two
 * open the recommendation popup first, because its picture is filled in, and its card laid out on
 * screen, only then.
 */
#include "shell/game/InGameUIManagerTemplate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/ui/Image.hpp"
#include "services/localization/LanguageAssetsContainer.hpp"
#include "services/localization/SetText.hpp"
#include "shell/popups/TWAgeVerificationPopup.hpp"
#include "shell/testing/GameSceneRig.hpp"

using engine::SystemLanguage;
using namespace Tumblewick;
using Tumblewick::test::GameSceneRig;

namespace {

const std::vector<SystemLanguage> kAppLanguages = {
    SystemLanguage::English,    SystemLanguage::Spanish, SystemLanguage::French,  SystemLanguage::Italian,
    SystemLanguage::Portuguese, SystemLanguage::German,  SystemLanguage::Russian, SystemLanguage::Indonesian};

struct OverlayContent : ::testing::Test {
    engine::test::Harness h;
    // Built from `h`, so it must stay declared after it: members are initialised in order of
    // declaration.
    GameSceneRig rig{h};
    Games::InGameUIManager* overlay = nullptr;
    void SetUp() override {
        rig.GoTo("ShapeSorter");
        overlay = rig.game->overlay();
    }
};

}  // namespace

TEST_F(OverlayContent, EveryTextCodeOfTheOverlayAndItsPopupsHasATextInEveryLanguage) {
    std::set<std::string> codes;
    // `true` takes in inactive objects as well; without it the texts of closed popups would be
    // missed.
    for (auto* text : overlay->gameObject()->GetComponentsInChildren<Quenzibo::SetText>(true))
        if (!text->GetTextCode().empty()) codes.insert(text->GetTextCode());
    // The popup's title and game name get their codes only when it is filled, so their possible
    // values are added here by hand.
    for (const auto& code : overlay->_recommendationPopUp->_possibleTitleKeys) codes.insert(code);
    for (Game g : GameSceneRig::kGames) codes.insert(GameDataOf(g)->NameKey());
    // Guards against an empty or tiny set, with which the loops below would pass while checking
    // almost nothing.
    EXPECT_GE(codes.size(), 10u);
    auto* texts = Quenzibo::Localization::Instance();
    for (SystemLanguage language : kAppLanguages)
        for (const auto& code : codes) {
            std::string text = texts->GetText(language, code);
            EXPECT_EQ(text.find("NOT FOUND"), std::string::npos) << code;
            EXPECT_EQ(text.find("not valid"), std::string::npos)
                << code << " in " << engine::SystemLanguageName(language);
        }
}

TEST_F(OverlayContent, EveryVoiceKeyTheGameAndTheOverlaySpeakHasAClipInEveryLanguage) {
    std::vector<std::string> keys;
    for (auto* list : {&rig.game->_correctInputVoiceKeys, &rig.game->_incorrectInputVoiceKeys,
                       &rig.game->_endGameVoiceKeys, &overlay->_recommendationPopUp->_possibleVoiceKeys})
        keys.insert(keys.end(), list->begin(), list->end());
    keys.push_back(overlay->_recommendationPopUp->_tapForMoreFunVoiceKey);
    // The voice key is a field of the concrete popup, so the service's instance has to be cast
    // down to it.
    auto* gate = dynamic_cast<TWAgeVerificationPopup*>(Quenzibo::AgeVerification::Instance());
    ASSERT_TRUE(gate) << "the overlay carries the parental gate";
    keys.push_back(gate->_toContinueAskAGrownupVoiceKey);
    // One random index picks both title and voice line, so lists of unequal length would leave a
    // title silent.
    EXPECT_EQ(overlay->_recommendationPopUp->_possibleVoiceKeys.size(),
              overlay->_recommendationPopUp->_possibleTitleKeys.size());
    for (SystemLanguage language : kAppLanguages) {
        auto container = Quenzibo::LanguageAssetsContainer::Load(std::string("LanguageAssetsContainers/") +
                                                                 engine::SystemLanguageName(language) +
                                                                 "_AssetsContainer");
        ASSERT_TRUE(container) << engine::SystemLanguageName(language);
        for (const auto& key : keys)
            EXPECT_TRUE(container->Get<engine::AudioClip>(key))
                << key << " in " << engine::SystemLanguageName(language);
    }
}

TEST_F(OverlayContent, EveryPictureTheOverlayNamesIsInTheSpriteManifests) {
    overlay->OpenRecommendationPopup();
    int named = 0;
    for (auto* image : overlay->gameObject()->GetComponentsInChildren<engine::Image>(true))
        named += image->sprite() != nullptr;
    // Makes sure that pictures were really looked up before the log is searched for failures.
    EXPECT_GT(named, 20);
    EXPECT_FALSE(h.log.Contains("[SpriteLibrary.Get]"));
}

TEST_F(OverlayContent, ButtonsAreBigTargetsForSmallFingers) {
    overlay->OpenRecommendationPopup();
    // Lets the opening animation pass, since a card still growing would measure too small.
    h.StepSeconds(1);
    for (const char* name : {"HomeButton", "RecommendationPopupCardClose", "RecommendedGame"}) {
        auto rect = h.ScreenRect(name);
        ASSERT_TRUE(rect) << name;
        // The shorter side decides: it needs 72 pixels on a screen 720 high, so a wide but flat
        // button fails.
        EXPECT_GE(std::min(rect->width, rect->height), 720 / 10.0f)
            << name << ": a tenth of the screen height at least";
    }
}
