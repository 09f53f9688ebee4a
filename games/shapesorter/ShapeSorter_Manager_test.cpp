// The shape sorter's scene played by a finger: a whole round with every piece dragged into its hole,
// the round end that waits for the last words but never hangs on a missing clip, and the tutorial's
// first pointing.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/CanvasDrawPass.hpp"
#include "games/shapesorter/ShapeSorterScene.hpp"
#include "games/shapesorter/ShapeSorter_Manager.hpp"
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

    // Every piece into its hole, one after another, waiting for each to be touchable first.
    void PlayRound() {
        for (const char* shape : {"Circle", "Square", "Triangle", "Star", "X"}) {
            SCOPED_TRACE(shape);
            std::string piece = std::string("Piece_") + shape, hole = std::string("Hole_") + shape;
            auto* p = h.Find(piece)->GetComponent<ShapeSorter_Piece>();
            ASSERT_TRUE(h.StepUntil([&] { return p->_image->raycastTarget; }, 10));
            auto from = h.ScreenRect(piece), to = h.ScreenRect(hole);
            ASSERT_TRUE(from && to);
            h.Drag(from->center().x, from->center().y, to->center().x, to->center().y, 0.4f);
            EXPECT_TRUE(p->DroppedInHole());
        }
    }
};

TEST_F(ShapeSorterRoundTest, AWholeRoundEndsOnceEveryPieceIsInAndTheWordsAreSaid) {
    Build(false);
    auto* last = h.Find("Piece_X")->GetComponent<ShapeSorter_Piece>();
    ASSERT_TRUE(h.StepUntil([&] { return last->IsFloating(); }, 10));
    h.StepSeconds(1.0f);
    EXPECT_TRUE(engine::CanvasDrawPass::SaveScreenshot("/tmp/shapesorter_board.png"));
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->RoundIsCompleted(); }, 2));
    EXPECT_EQ(game->roundsPlayed(), 0);  // the last praise and phrase first
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 15));
    EXPECT_FALSE(game->SayingShapePhrase());
    // The next round lays the board out again.
    EXPECT_TRUE(h.StepUntil([&] { return !game->RoundIsCompleted(); }, 5));
}

TEST_F(ShapeSorterRoundTest, ARoundEndsEvenWhenThePhraseClipsAreMissing) {
    Build(false);
    for (const char* shape : {"Circle", "Square", "Triangle", "Star", "X"})
        h.Find(std::string("Piece_") + shape)->GetComponent<ShapeSorter_Piece>()->_shapePhrasesVoiceKeys = {
            "NoSuchVoiceKey"};
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 15));
}

TEST_F(ShapeSorterRoundTest, FirstPlayPointsAtTheFirstPieceAndIsMarkedDoneAfterTheRound) {
    Build(true);
    auto* first = h.Find("Piece_Circle")->GetComponent<ShapeSorter_Piece>();
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine(); }, 10));
    h.StepSeconds(0.6f);
    EXPECT_NEAR(first->transform()->localScale().x, 1.25f, 1e-3f);  // highlighted
    PlayRound();
    EXPECT_TRUE(h.StepUntil([&] { return game->roundsPlayed() == 1; }, 15));
    EXPECT_FALSE(game->IsInTutorialRoutine());
    EXPECT_EQ(engine::Prefs::GetInt("SHAPESORTER_TUTORIAL_COMPLETED"), 1);
}

}  // namespace
}  // namespace Tumblewick::Games::ShapeSorter
