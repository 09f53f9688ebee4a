// The shape sorter's scene played by a finger: a whole round with every piece dragged into its hole
// and its celebration, the round end that waits for the last words but never hangs on a missing clip,
// the tutorial's first pointing, and the tutorial coming back after wrong holes.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "games/shapesorter/ShapeSorterScene.hpp"
#include "games/shapesorter/ShapeSorter_Manager.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::ShapeSorter {
namespace {

using engine::GameObject;

struct ShapeSorterRoundTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    ShapeSorter_Manager* game = nullptr;

    void Build(bool firstPlay) {
        engine::Screen::SetSize(1280, 720);
        if (!firstPlay) engine::Prefs::SetInt("SHAPESORTER_TUTORIAL_COMPLETED", 1);
        h.BuildScene([] {
            Tumblewick::test::BuildAudioServices();
            BuildShapeSorterScene();
        });
        game = GameObject::Find("ShapeSorter_Manager")->GetComponent<ShapeSorter_Manager>();
    }

    // Drags `piece` onto `hole` once it can be touched.
    void DragOnto(const std::string& piece, const std::string& hole) {
        auto* p = h.Find(piece)->GetComponent<ShapeSorter_Piece>();
        ASSERT_TRUE(h.StepUntil([&] { return p->_image->raycastTarget; }, 10));
        auto from = h.ScreenRect(piece), to = h.ScreenRect(hole);
        ASSERT_TRUE(from && to);
        h.Drag(from->center().x, from->center().y, to->center().x, to->center().y, 0.4f);
    }

    // Every piece into its hole, one after another, waiting for each to be touchable first.
    void PlayRound() {
        for (const char* shape : {"Circle", "Square", "Triangle", "Star", "X"}) {
            SCOPED_TRACE(shape);
            std::string piece = std::string("Piece_") + shape, hole = std::string("Hole_") + shape;
            DragOnto(piece, hole);
            EXPECT_TRUE(h.Find(piece)->GetComponent<ShapeSorter_Piece>()->DroppedInHole());
        }
    }
};

TEST_F(ShapeSorterRoundTest, AWholeRoundEndsOnceEveryPieceIsInAndTheWordsAreSaid) {
    Build(false);
    auto* last = h.Find("Piece_X")->GetComponent<ShapeSorter_Piece>();
    ASSERT_TRUE(h.StepUntil([&] { return last->IsFloating(); }, 10));
    h.StepSeconds(1.0f);
    EXPECT_TRUE(
        engine::CanvasDrawPass::SaveScreenshot(engine::Files::Join(h.dataDir(), "shapesorter_board.png")));
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->RoundIsCompleted(); }, 2));
    EXPECT_EQ(game->roundsPlayed(), 0);  // the last praise and phrase first
    auto* celebration = InGameUIManager::Instance()->CelebrationManager.get();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(h.StepUntil([&] { return celebration->IsPlayingAnimation(); }, 15));
    EXPECT_EQ(game->roundsPlayed(), 0) << "the round ends with its celebration";
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 30));
    EXPECT_FALSE(game->SayingShapePhrase());
    // The next round lays the board out again.
    EXPECT_TRUE(h.StepUntil([&] { return !game->RoundIsCompleted(); }, 5));
}

TEST_F(ShapeSorterRoundTest, AfterOffCentreDropsTheNextRoundsPicturesSitOnTheirPieces) {
    Build(false);
    // Each piece let go well inside its hole but far from its centre, as a child does.
    for (const char* shape : {"Circle", "Square", "Triangle", "Star", "X"}) {
        SCOPED_TRACE(shape);
        auto* p = h.Find(std::string("Piece_") + shape)->GetComponent<ShapeSorter_Piece>();
        ASSERT_TRUE(h.StepUntil([&] { return p->_image->raycastTarget; }, 10));
        auto from = h.ScreenRect(p->name()), to = h.ScreenRect(std::string("Hole_") + shape);
        ASSERT_TRUE(from && to);
        h.Drag(from->center().x, from->center().y, to->center().x + 50, to->center().y + 55, 0.4f);
        EXPECT_TRUE(p->DroppedInHole());
    }
    ASSERT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 40));
    auto* last = h.Find("Piece_X")->GetComponent<ShapeSorter_Piece>();
    ASSERT_TRUE(h.StepUntil([&] { return last->_image->raycastTarget; }, 10));
    for (const char* shape : {"Circle", "Square", "Triangle", "Star", "X"}) {
        auto* p = h.Find(std::string("Piece_") + shape)->GetComponent<ShapeSorter_Piece>();
        engine::Vec3 piece = p->transform()->position(), picture = p->_image->transform()->position();
        EXPECT_NEAR(picture.x, piece.x, 0.5f) << shape;
        EXPECT_NEAR(picture.y, piece.y, 0.5f) << shape;
        EXPECT_NEAR(p->_image->transform()->localScale().x, 1, 1e-4f) << shape;
    }
}

TEST_F(ShapeSorterRoundTest, ARoundEndsEvenWhenThePhraseClipsAreMissing) {
    Build(false);
    for (const char* shape : {"Circle", "Square", "Triangle", "Star", "X"})
        h.Find(std::string("Piece_") + shape)->GetComponent<ShapeSorter_Piece>()->_shapePhrasesVoiceKeys = {
            "NoSuchVoiceKey"};
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 30));
}

TEST_F(ShapeSorterRoundTest, FirstPlayPointsAtTheFirstPieceAndIsMarkedDoneAfterTheRound) {
    Build(true);
    auto* first = h.Find("Piece_Circle")->GetComponent<ShapeSorter_Piece>();
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 10));
    h.StepSeconds(0.6f);
    EXPECT_NEAR(first->transform()->localScale().x, 1.25f, 1e-3f);  // highlighted
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 30));
    EXPECT_FALSE(game->IsInTutorialRoutine);
    EXPECT_EQ(engine::Prefs::GetInt("SHAPESORTER_TUTORIAL_COMPLETED"), 1);
}

TEST_F(ShapeSorterRoundTest, TheTutorialFollowsThePieceTheChildPicksAndComesBackToItWhenLetGo) {
    Build(true);
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 10));
    h.StepSeconds(0.6f);
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    auto* square = h.Find("Piece_Square")->GetComponent<ShapeSorter_Piece>();
    GameObject* squareGlow = h.Find("Hole_Square")->FindChild("Glow");
    ASSERT_TRUE(hand && squareGlow);
    ASSERT_TRUE(h.StepUntil([&] { return square->_image->raycastTarget; }, 10));

    // Not the piece the hand points at: the square is picked up, so the square's hole lights up.
    auto from = h.ScreenRect("Piece_Square");
    engine::Vec2 held = from->center();
    engine::Input::InjectPointerDown(engine::Input::kScripted, held);
    h.Step();
    held += {0, -60};
    engine::Input::InjectPointerMove(engine::Input::kScripted, held);
    h.StepSeconds(1.2f);
    EXPECT_TRUE(squareGlow->activeSelf());
    EXPECT_TRUE(hand->gameObject()->activeSelf()) << "the hand shows the way to the hole";

    // Let go on the table: the glow goes and the hand comes back to the square, not to the first piece.
    engine::Input::InjectPointerUp(engine::Input::kScripted, held);
    h.StepSeconds(1.5f);
    EXPECT_FALSE(squareGlow->activeSelf());
    EXPECT_NEAR(square->transform()->localScale().x, 1.25f, 1e-3f);
    EXPECT_NEAR(h.Find("Piece_Circle")->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(hand->IsShowing());
}

TEST_F(ShapeSorterRoundTest, ThreeWrongHolesInARowBringTheTutorialBack) {
    Build(false);
    // Each time the piece goes back to its place before the next try.
    for (int i = 0; i < 2; ++i) {
        DragOnto("Piece_Circle", "Hole_Square");
        h.StepSeconds(0.6f);
    }
    EXPECT_FALSE(game->IsInTutorialRoutine);
    DragOnto("Piece_Circle", "Hole_Square");
    EXPECT_TRUE(game->IsInTutorialRoutine);
    h.StepSeconds(0.6f);
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsShowing());
    // The reminder walks the whole board and lets the round end as usual.
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 30));
    EXPECT_FALSE(game->IsInTutorialRoutine);
}

}  // namespace
}  // namespace Tumblewick::Games::ShapeSorter
