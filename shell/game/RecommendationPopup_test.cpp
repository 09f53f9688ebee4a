/*
 * Drives a real recommendation popup through a simulated app and checks what it offers, when it
 * closes by itself and how its pointing hand behaves. Build sets up scenes, transitioner, popup
 * manager, catalogue, audio and popup, then advances one step; after that the tests open the
 * popup, move the harness's time forward and read the popup's fields. The stored hint flag decides
 * whether the hand takes part, so a test that wants no hint sets it before Build.
 */
#include "shell/game/RecommendationPopup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "services/testing/PopupRig.hpp"
#include "services/testing/SceneRig.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/game/RecommendationPopupTemplate.hpp"
#include "shell/testing/AudioScene.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

using engine::GameObject;
using namespace Tumblewick;
using Tumblewick::Games::RecommendationPopup;

namespace {

// Holds 1 once the child has tapped the recommended game; while it is absent, the popup starts in
// hint mode.
constexpr const char* kHintKey = "RECOMMENDATION_POPUP_TUTORIAL_COMPLETED";

struct Recommendation : ::testing::Test {
    engine::test::Harness h;
    test::ContentRoots roots;
    Quenzibo::test::SceneRig scenes;
    Quenzibo::test::PopupRig popups;
    SceneTransitioner* transitioner = nullptr;
    GameDataGestor* catalogue = nullptr;
    RecommendationPopup* popup = nullptr;
    // Passed to Open as the game being played, so it must never be the one offered.
    GameDataPtr current = GameDataOf(Game::ShapeSorter);

    // `games`: the catalogue's playable games (all ten by default).
    void Build(std::vector<GameDataPtr> games = GameDataAssets()) {
        engine::Screen::SetSize(1280, 720);
        std::vector<std::string> names = {"Start", "LoadingScene"};
        // Scenes are named for the whole catalogue, whatever `games` holds, so a recommended game
        // has a scene to go to.
        for (auto& game : GameDataAssets()) names.push_back(game->SceneName());
        scenes.Start(names, [&](Quenzibo::test::SceneRig& r) {
            transitioner = BuildSceneTransitioner(GameObject::Create("SceneTransitioner", r.services));
            popups.AddManager();
            catalogue = GameObject::Create("Catalogue", r.services)->AddComponent<GameDataGestor>();
            // The list passed in replaces the catalogue's own, which is how a test leaves nothing
            // else to offer.
            catalogue->_gameDatas = games;
            test::BuildAudioServices()->gameObject()->SetParent(r.services);
            popup = Games::BuildRecommendationPopup(GameObject::Create("Overlay"));
        });
        h.Step();
    }
    bool HandShows() const { return popup->_tutorialHand->gameObject()->activeSelf(); }
    float HandScale() const { return popup->_tutorialHand->transform()->localScale().x; }
    // Collects the names of all active backgrounds, so comparing with a one-name list proves both
    // that the right one is on and that the others are off.
    std::vector<std::string> ActiveBackgrounds() const {
        std::vector<std::string> active;
        for (auto& b : popup->_backgrounds)
            if (b.Object->activeSelf()) active.push_back(b.SceneName);
        return active;
    }
};

}  // namespace

TEST_F(Recommendation, ShowsAnotherGameWithItsBackgroundNameAndPicture) {
    engine::Prefs::SetInt(kHintKey, 1);
    Build();
    std::set<std::string> shown;
    // Nine games can come up; if picks are even, the chance that 200 draws miss one of them is
    // below one in a billion. The popup is not closed in between, so later passes also cover
    // changing the content of an open popup.
    for (int i = 0; i < 200; ++i) {
        popup->Open(current);
        const GameDataPtr& game = popup->recommendedGameData();
        ASSERT_TRUE(game);
        ASSERT_NE(game->SceneName(), current->SceneName()) << "never the game being played";
        shown.insert(game->SceneName());
        EXPECT_EQ(ActiveBackgrounds(), std::vector<std::string>{game->SceneName()});
        EXPECT_EQ(popup->_gameNameSetText->GetTextCode(), game->NameKey());
        const auto& titles = popup->_possibleTitleKeys;
        EXPECT_NE(std::find(titles.begin(), titles.end(), popup->_titleSetText->GetTextCode()), titles.end());
    }
    EXPECT_EQ(shown.size(), 9u) << "every other game comes up";
    // Leaving out the current game must not take it out of the catalogue itself: after 200
    // openings all ten are still there.
    EXPECT_EQ(catalogue->playableGames().size(), 10u);
}

TEST_F(Recommendation, ClosesItselfAboutThirtySecondsAfterOpening) {
    engine::Prefs::SetInt(kHintKey, 1);
    Build();
    popup->Open(current);
    h.StepSeconds(29.8f);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popups.manager->openPopupCount(), 1);
    // 29.8 s and then 30.2 s bracket the 30 s limit. The manager's count has dropped by then,
    // while IsOpen gets one more second to turn false.
    h.StepSeconds(0.4f);
    EXPECT_EQ(popups.manager->openPopupCount(), 0) << "closing by itself";
    h.StepSeconds(1);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(Recommendation, AnEarlierOpeningsTimerNeverClosesItEarly) {
    engine::Prefs::SetInt(kHintKey, 1);
    Build();
    // Opened again while open: the content changes, the popup stays open and one timer runs from then.
    popup->Open(current);
    h.StepSeconds(20);
    popup->Open(current);
    EXPECT_EQ(popups.manager->openPopupCount(), 1);
    // 20 + 15 = 35 s after the first opening, so a surviving first timer would have closed the
    // popup 5 s ago.
    h.StepSeconds(15);
    EXPECT_TRUE(popup->IsOpen()) << "35 s after the first opening, 15 s after the second";
    h.StepSeconds(16);
    EXPECT_FALSE(popup->IsOpen());

    // Closed by its close button (which leaves the timer running) and opened again later.
    popup->Open(current);
    h.StepSeconds(10);
    ASSERT_TRUE(h.Tap("RecommendationPopupCardClose"));
    h.StepSeconds(2);
    ASSERT_FALSE(popup->IsOpen());
    popup->Open(current);
    // The second opening comes 12 s after the first, so the old timer would run out 18 s into it;
    // 25 s is past that and still short of the new limit.
    h.StepSeconds(25);
    EXPECT_TRUE(popup->IsOpen()) << "the first timer would have closed it at 30 s";
    h.StepSeconds(7);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(Recommendation, TheHintShowsTheHandOnTheButtonAfterTheTitleIsSpoken) {
    Build();
    ASSERT_TRUE(popup->inTutorial());
    float original = HandScale();
    EXPECT_FLOAT_EQ(original, 0.5f) << "the hint hand is half size while the hint is on";
    popup->Open(current);
    float openedAt = engine::Time::time();
    const auto& titles = popup->_possibleTitleKeys;
    // Titles and voice keys are parallel lists: the position of the title shown picks the clip
    // whose length the hand has to wait for.
    auto index =
        std::find(titles.begin(), titles.end(), popup->_titleSetText->GetTextCode()) - titles.begin();
    float spoken =
        Quenzibo::LocalizedAssets::Get<engine::AudioClip>(popup->_possibleVoiceKeys[index])->length();
    // With a very short clip the 0.05 s tolerance below could not tell waiting for the voice from
    // not waiting at all.
    ASSERT_GT(spoken, 0.5f);
    ASSERT_TRUE(h.StepUntil([&] { return HandShows(); }, 5));
    EXPECT_NEAR(engine::Time::time() - openedAt, spoken, 0.05f) << "the title is spoken first";
    EXPECT_EQ(popup->_tutorialHand->currentVisual(), TutorialHand::TutorialHandVisual::Scale);
    engine::Vec3 at = popup->_tutorialHand->transform()->position();
    engine::Vec3 button = popup->_swapSceneButton->transform()->position();
    EXPECT_NEAR(at.x, button.x, 0.01f);
    EXPECT_NEAR(at.y, button.y, 0.01f);

    ASSERT_TRUE(h.Tap("RecommendedGame"));
    EXPECT_EQ(engine::Prefs::GetInt(kHintKey), 1) << "the child followed the hint";
    EXPECT_TRUE(transitioner->IsOnTransition());
    EXPECT_EQ(transitioner->currentSceneToLoad(), popup->recommendedGameData()->SceneName());
}

TEST_F(Recommendation, ClosingGivesTheHandBackItsScaleAndTheHintComesBackNextTime) {
    Build();
    popup->_tutorialHand->SetScale(0.8f);  // the scale before the hint is what comes back
    // Enabling again makes the popup take 0.8 as the scale to restore, in place of the one it took
    // during Build.
    popup->OnEnable();
    popup->Open(current);
    ASSERT_TRUE(h.StepUntil([&] { return HandShows(); }, 5));
    EXPECT_FLOAT_EQ(HandScale(), 0.5f);
    popup->Close();
    h.StepSeconds(popup->_tutorialHand->TimeToFade + 0.6f);
    EXPECT_FALSE(HandShows());
    EXPECT_FLOAT_EQ(HandScale(), 0.8f);
    EXPECT_EQ(engine::Prefs::GetInt(kHintKey, 0), 0) << "closing is not following the hint";

    // Closed before the title has been spoken: the hand never comes over the closed popup.
    popup->Open(current);
    // Two steps are far shorter than a spoken title, so the close lands while the hand is still
    // waiting for its turn.
    h.Step(2);
    popup->Close();
    h.StepSeconds(5);
    EXPECT_FALSE(HandShows());
    EXPECT_FLOAT_EQ(HandScale(), 0.8f);
}

TEST_F(Recommendation, OnceFollowedTheHintNeverShowsAgain) {
    engine::Prefs::SetInt(kHintKey, 1);
    Build();
    EXPECT_FALSE(popup->inTutorial());
    float scale = HandScale();
    popup->Open(current);
    h.StepSeconds(5);
    EXPECT_FALSE(HandShows());
    // Without the hint the hand is not halved either, so its scale stays as Build left it.
    EXPECT_FLOAT_EQ(HandScale(), scale);
}

TEST_F(Recommendation, WithNoOtherGameItStaysClosed) {
    Build({current});
    popup->Open(current);
    h.Step();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popups.manager->openPopupCount(), 0);
    EXPECT_TRUE(h.log.Contains("[RecommendationPopup.Open] No other game to recommend"));
}
