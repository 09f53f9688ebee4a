/*
 * Checks how the overlay behaves over time: the star, the centred text and the recommendation
 * popup, all in the ShapeSorter scene. Run starts one of the overlay's routines on the game and
 * notes when it ended, while the test steps the harness forward. The elapsed time is then compared
 * with a length added up from the animation's own fields, so the expected values follow the
 * template's durations.
 */
#include "shell/game/InGameUIManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/testing/GameSceneRig.hpp"

using engine::Time;
using engine::Vec3;
using namespace Tumblewick;
using Tumblewick::Games::InGameUIManager;
using Tumblewick::test::GameSceneRig;

namespace {

struct Overlay : ::testing::Test {
    engine::test::Harness h;
    GameSceneRig rig{h};
    InGameUIManager* overlay = nullptr;

    void SetUp() override {
        rig.GoTo("ShapeSorter");
        overlay = rig.game->overlay();
        ASSERT_EQ(overlay, InGameUIManager::Instance());
    }
    // Runs one of the overlay's routines; answers where its end time will be written.
    std::shared_ptr<float> Run(engine::Routine routine) {
        // -1 means "not ended yet"; the tests wait for a value of 0 or more. The pointer is shared
        // because a test may drop it while the routine is still running.
        auto end = std::make_shared<float>(-1);
        // Routine and pointer go in as parameters, not captures: a coroutine keeps its parameters
        // in its own frame, while captures would die with this temporary lambda at the end of the
        // statement.
        rig.game->StartCoroutine([](engine::Routine r, std::shared_ptr<float> at) -> engine::Routine {
            co_await r;
            *at = Time::time();
        }(std::move(routine), end));
        return end;
    }
    engine::GameObject* icon() const { return overlay->_correctIconTweenAnimations->gameObject(); }
    static bool AnEffectPlays() {
        auto& jukes = TWAudioManager::Instance()->_sfxPitchedJukes;
        return std::any_of(jukes.begin(), jukes.end(), [](auto& juke) { return juke->isPlaying(); });
    }
};

}  // namespace

TEST_F(Overlay, TheRightAnswerStarPopsAtAPlaceWithItsChimeAndTheRoutineLastsItsAnimation) {
    EXPECT_FALSE(icon()->activeSelf()) << "hidden until shown";
    Vec3 place{300, 200, 0};
    float started = Time::time();
    auto end = Run(overlay->ShowCorrectIcon(place));
    // No frame has been stepped yet, so the chime has to start within the call itself.
    EXPECT_TRUE(AnEffectPlays());
    h.Step(2);
    EXPECT_TRUE(icon()->activeSelf());
    EXPECT_NEAR(icon()->transform()->position().x, place.x, 0.01f);
    EXPECT_NEAR(icon()->transform()->position().y, place.y, 0.01f);
    auto* pop = overlay->_correctIconTweenAnimations.get();
    // With the template's values this is 0.4 + 0.5 + 0.3 = 1.2 s.
    float length = pop->ShowingDuration + pop->_lifetime + pop->HidingDuration;
    ASSERT_TRUE(h.StepUntil([&] { return *end >= 0; }, 5));
    EXPECT_NEAR(*end - started, length, 0.05f);
    // Leaves one frame after the routine's end for the object to go inactive.
    h.Step();
    EXPECT_FALSE(icon()->activeSelf()) << "gone again at the end";
}

TEST_F(Overlay, ASecondStarRestartsFromHiddenAtItsOwnPlaceAndEachCallWaitsForItsOwn) {
    float first = Time::time();
    auto firstEnd = Run(overlay->ShowCorrectIcon(Vec3{300, 200, 0}));
    // Still inside the 0.4 s of growing, so the second call meets a star that is large but not yet
    // at rest.
    h.StepSeconds(0.35f);
    ASSERT_GT(icon()->transform()->localScale().x, 0.5f);
    float second = Time::time();
    auto secondEnd = Run(overlay->ShowCorrectIcon(Vec3{900, 500, 0}));
    h.Step();
    EXPECT_LT(icon()->transform()->localScale().x, 0.2f) << "grows again from the hiding scale";
    EXPECT_NEAR(icon()->transform()->position().x, 900, 0.01f);
    auto* pop = overlay->_correctIconTweenAnimations.get();
    float length = pop->ShowingDuration + pop->_lifetime + pop->HidingDuration;
    // Only the second end is awaited. The first is due 0.35 s earlier; had its routine been
    // dropped by the restart, its end would still be -1 and the check below would fail.
    ASSERT_TRUE(h.StepUntil([&] { return *secondEnd >= 0; }, 5));
    EXPECT_NEAR(*firstEnd - first, length, 0.05f);
    EXPECT_NEAR(*secondEnd - second, length, 0.05f);
}

TEST_F(Overlay, TheStarWithoutAPlaceShowsAtTheCentreOfTheScreen) {
    Run(overlay->ShowCorrectIcon());
    h.Step(2);
    Vec3 centre = overlay->_centerOfScreenReferenceRectTransform->position();
    EXPECT_NEAR(icon()->transform()->position().x, centre.x, 0.01f);
    EXPECT_NEAR(icon()->transform()->position().y, centre.y, 0.01f);
    EXPECT_NEAR(centre.x, 640, 1) << "the middle of a 1280 x 720 screen";
    EXPECT_NEAR(centre.y, 360, 1);
}

TEST_F(Overlay, TheCentredTextShowsTheTextAsGivenEvenWithoutASound) {
    float started = Time::time();
    // The string is shown as it is, not looked up as a text code, and a null sound must not keep
    // it from showing.
    auto end = Run(overlay->ShowCenteredText("Ready? 🎈", nullptr));
    EXPECT_FALSE(AnEffectPlays());
    h.Step(2);
    EXPECT_EQ(overlay->_centeredText->text, "Ready? 🎈");
    EXPECT_TRUE(overlay->_centeredText->gameObject()->activeSelf());
    // The durations belong to ScaleTweenAnimations, the type PopAnimation adds in the template.
    // Another animation type there would make this cast invalid.
    auto* animation = static_cast<ScaleTweenAnimations*>(overlay->_centeredTextAnimations.get());
    float length = animation->ShowingDuration + animation->_lifetime + animation->HidingDuration;
    ASSERT_TRUE(h.StepUntil([&] { return *end >= 0; }, 5));
    EXPECT_NEAR(*end - started, length, 0.05f);
    h.Step();
    EXPECT_FALSE(overlay->_centeredText->gameObject()->activeSelf());
}

TEST_F(Overlay, TheGameGetsTheOverlaysHandAndTheRecommendationShowsAnotherGame) {
    // The game must point with the overlay's hand, not with the one inside the recommendation
    // popup.
    EXPECT_EQ(rig.game->hand(), overlay->TutorialHand.get());
    EXPECT_FALSE(overlay->IsRecommendationPopupOpen());
    overlay->OpenRecommendationPopup();
    EXPECT_TRUE(overlay->IsRecommendationPopupOpen());
    // The choice is random, so the test can only say which game must not come up.
    EXPECT_NE(overlay->_recommendationPopUp->recommendedGameData(), GameDataOf(Game::ShapeSorter));
    EXPECT_EQ(overlay->currentGameData(), GameDataOf(Game::ShapeSorter));
}
