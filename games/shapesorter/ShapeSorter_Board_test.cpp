// The shape sorter's board under a real finger: what each kind of release does, the hole under the
// finger when it slides from one hole to the next, the staggered entry and the hole lookup.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "games/shapesorter/ShapeSorter_BoardHost.hpp"
#include "games/shapesorter/ShapeSorter_Hole.hpp"
#include "games/shapesorter/ShapeSorter_HolesLayout.hpp"
#include "games/shapesorter/ShapeSorter_Piece.hpp"
#include "games/shapesorter/ShapeSorter_PiecesLayout.hpp"

namespace Tumblewick::Games::ShapeSorter {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// The game's side of the board, recording what the board asks of it.
class RecordingHost : public engine::Component, public ShapeSorter_BoardHost {
  public:
    bool inputEnabled = true;
    // A handle rather than a plain pointer, so it reads null once the hole is destroyed.
    engine::Handle<ShapeSorter_Hole> pointed;
    ShapeSorter_Piece* grabbed = nullptr;
    std::vector<ShapeSorter_Piece*> removed;
    std::vector<std::string> phrases, voices;
    int correct = 0, incorrect = 0, praise = 0, phraseStops = 0;

    // The latest registration wins, so a newly built scene's host takes over from the one before.
    void Awake() override { Register(this); }
    bool InputEnabled() const override { return inputEnabled; }
    ShapeSorter_Hole* HoleBeingPointedAt() const override { return pointed.get(); }
    void SetHoleBeingPointedAt(ShapeSorter_Hole* hole) override { pointed = hole; }
    void SetGrabbedPiece(ShapeSorter_Piece* piece) override { grabbed = piece; }
    // With no particles manager, a hole's PlayParticles returns early and these tests need no
    // emitters.
    ShapeSorter_HoleParticlesManager* HolesParticlesManager() const override { return nullptr; }
    void RemovePiece(ShapeSorter_Piece* piece) override { removed.push_back(piece); }
    void PlayCorrectShapeAudio(const std::string& key) override { phrases.push_back(key); }
    void StopPlayCorrectShapeAudioRoutine() override { ++phraseStops; }
    void PlayVoiceSound(const std::string& key, bool) override { voices.push_back(key); }
    void PlayCorrectVoiceSound() override { ++praise; }
    // Folds the flag into the count: one quiet call gives 1, while one call that asks for a voice
    // line gives 100, so a check for 1 covers both the number of calls and the flag.
    void OnCorrectInput(bool playVoiceSound) override { correct += playVoiceSound ? 100 : 1; }
    bool OnIncorrectInput(bool) override {
        ++incorrect;
        return false;
    }
};

ShapeSorter_Piece* MakePiece(ShapeSorter_Shape shape, GameObject* parent, Rect r) {
    GameObject* go = engine::test::MakeRect("Piece_" + std::string(ShapeName(shape)), parent, r, false);
    // Centred pivot, so the piece's centre sits under the finger.
    RectTransform::Of(go)->setPivot({0.5f, 0.5f});
    // A rect of {200, 50, 150, 150} puts the piece at (275, 125), which is the point the drags
    // below press on.
    RectTransform::Of(go)->setAnchoredPosition(r.center());
    GameObject* picture = engine::CreateUIObject("Image", go, r.size());
    auto* piece = go->AddComponent<ShapeSorter_Piece>();
    piece->Shape = shape;
    piece->_image = picture->AddComponent<engine::Image>();
    auto* follow = go->AddComponent<FollowPointer>();
    follow->_rectTransform = RectTransform::Of(go);
    follow->_smooth = false;  // exactly under the finger, so a release point is where the piece lies
    follow->setEnabled(false);
    piece->_followPointer = follow;
    piece->_shapeNameVoiceKey = std::string(ShapeName(shape));
    piece->_shapePhrasesVoiceKeys = {std::string(ShapeName(shape)) + "Phrase"};
    piece->_scaleValueWhenGrabbed = 1.2f;
    piece->_scaleWhenGrabbedDuration = 0.1f;
    // Move and shrink take 0.3 + 0.2 = 0.5 s together. The waits in the tests are chosen around
    // that sum, so change them together.
    piece->_moveToHoleDuration = 0.3f;
    piece->_scaleWhenDroppedInHoleDuration = 0.2f;
    piece->_returnToInitialPositionDuration = 0.3f;
    piece->_floatAmount = 10;
    piece->_floatUpDuration = 0.5f;
    return piece;
}

ShapeSorter_Hole* MakeHole(ShapeSorter_Shape shape, GameObject* parent, Rect r) {
    // No glow image is set, so Tutorial_SetHighlight would return at once on these holes.
    auto* hole = engine::test::MakeRect("Hole_" + std::string(ShapeName(shape)), parent, r)
                     ->AddComponent<ShapeSorter_Hole>();
    hole->Shape = shape;
    return hole;
}

// Two adjacent holes at the top, two pieces below, all 150 px squares on a 1280 × 720 screen.
struct BoardTest : ::testing::Test {
    engine::test::Harness h;
    RecordingHost* host = nullptr;
    ShapeSorter_Piece* circle = nullptr;
    ShapeSorter_Piece* star = nullptr;
    ShapeSorter_Hole* circleHole = nullptr;
    ShapeSorter_Hole* starHole = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        h.BuildScene([&] {
            host = GameObject::Create("Game")->AddComponent<RecordingHost>();
            GameObject* canvas = engine::test::MakeCanvas();
            // The star hole spans x 400 to 550 and the circle hole 550 to 700, sharing the edge at
            // 550. Their centres, (475, 525) and (625, 525), are the release points used by the
            // tests.
            starHole = MakeHole(ShapeSorter_Shape::Star, canvas, {400, 450, 150, 150});
            circleHole = MakeHole(ShapeSorter_Shape::Circle, canvas, {550, 450, 150, 150});
            circle = MakePiece(ShapeSorter_Shape::Circle, canvas, {200, 50, 150, 150});
            star = MakePiece(ShapeSorter_Shape::Star, canvas, {800, 50, 150, 150});
        });
        // There is no pieces layout in this fixture, so after a first frame the pieces are
        // initialised and made touchable by hand, as the entry would otherwise do.
        h.Step();
        for (auto* piece : {circle, star}) {
            piece->Initialize();
            piece->SetInputEnabled(true);
        }
    }

    // The pieces here hang directly on the canvas, so this can be compared with the points used
    // for dragging.
    Vec2 At(const ShapeSorter_Piece* piece) const {
        return RectTransform::Of(piece->gameObject())->anchoredPosition();
    }

    // Press, slide through the points a frame per 10 px, release at the last one.
    void DragThrough(std::vector<Vec2> points) {
        // Needs at least one point. The press gets a frame of its own, so the piece is grabbed
        // before the first move arrives.
        Input::InjectPointerDown(Input::kScripted, points.front());
        h.Step();
        for (std::size_t i = 1; i < points.size(); ++i) {
            Vec2 from = points[i - 1], to = points[i];
            // Small steps let the pointer enter and leave each hole on its way instead of jumping
            // over it. From (275, 125) to (625, 525) is about 531 px, which gives 53 steps. The
            // minimum of 1 avoids a division by zero when two points are less than 10 px apart,
            // and the last step lands exactly on the target.
            int steps = std::max(1, static_cast<int>((to - from).Length() / 10));
            for (int s = 1; s <= steps; ++s) {
                Input::InjectPointerMove(Input::kScripted, Vec2::Lerp(from, to, float(s) / steps));
                h.Step();
            }
        }
        Input::InjectPointerUp(Input::kScripted, points.back());
        h.Step();
    }
};

// Each case drags the circle piece. What is settled at the release itself is checked first, and
// what follows from the tweens only after a further second.
TEST_F(BoardTest, ReleaseTable) {
    struct Case {
        const char* name;
        Vec2 release;
        bool inHole;
        int incorrect;
        bool backHome;
    };
    // The straight way to (1000, 400) stays below both holes. The way to the circle hole reaches y
    // 450 at about x 559, just right of the shared edge, so it never touches the star hole.
    const Case cases[] = {
        {"no hole", {1000, 400}, false, 0, false},
        {"wrong hole", {475, 525}, false, 1, true},
        {"right hole", {625, 525}, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run this once. Running it again gives every case a new host
        // with zeroed counters and pieces back at their places.
        SetUp();
        Vec2 home = At(circle);
        DragThrough({{275, 125}, c.release});
        EXPECT_FALSE(circle->Grabbed());
        EXPECT_EQ(host->grabbed, nullptr);
        EXPECT_EQ(host->voices, std::vector<std::string>{"Circle"});  // the name, when grabbed
        // One grab and release stops a pending phrase exactly once, whatever the outcome.
        EXPECT_EQ(host->phraseStops, 1);
        // The piece knows at the release that it is in the hole, although the host hears of it
        // only when the animation is over.
        EXPECT_EQ(circle->DroppedInHole(), c.inHole);
        EXPECT_EQ(host->incorrect, c.incorrect);
        // Outlasts both the 0.3 s way home and the 0.5 s of move and shrink.
        h.StepSeconds(1.0f);
        if (c.backHome) {
            // Only x is compared, since the piece is floating again by now and its height keeps
            // changing.
            EXPECT_NEAR(At(circle).x, home.x, 0.5f);
            EXPECT_TRUE(circle->IsFloating());
            EXPECT_TRUE(circle->_image->raycastTarget);
        } else if (!c.inHole) {
            // Left where it was let go (its centre under the finger), floating a little above.
            EXPECT_NEAR(circle->transform()->position().x, c.release.x, 1.0f);
            EXPECT_TRUE(circle->IsFloating());
            EXPECT_TRUE(circle->_image->raycastTarget);
        }
        if (c.inHole) {
            EXPECT_EQ(host->removed, std::vector<ShapeSorter_Piece*>{circle});
            EXPECT_EQ(host->correct, 1);  // without a praise line of its own
            EXPECT_EQ(host->phrases, std::vector<std::string>{"CirclePhrase"});
            // A placed piece must not catch the finger again, and its picture has shrunk to
            // nothing.
            EXPECT_FALSE(circle->_image->raycastTarget);
            EXPECT_NEAR(circle->_image->transform()->localScale().x, 0, 1e-4f);
        } else {
            EXPECT_TRUE(host->removed.empty());
            EXPECT_EQ(host->correct, 0);
        }
    }
}

// The checks stand on both sides of the 0.5 s animation: at about 0.3 s nothing has been reported,
// and at about 0.7 s both the removal and the phrase have.
TEST_F(BoardTest, RightHoleCountsOnlyOnceTheShrinkHasEnded) {
    DragThrough({{275, 125}, {625, 525}});
    h.StepSeconds(0.3f);
    EXPECT_TRUE(host->removed.empty());
    EXPECT_TRUE(host->phrases.empty());
    h.StepSeconds(0.4f);
    EXPECT_EQ(host->removed.size(), 1u);
    EXPECT_EQ(host->phrases.size(), 1u);
    // Without phrases the game's praise stands in.
    star->_shapePhrasesVoiceKeys.clear();
    // The first drag ended over the circle hole, so the host may still hold it. Clearing it lets
    // the second drag start with no hole.
    host->pointed = nullptr;
    DragThrough({{875, 125}, {475, 525}});
    h.StepSeconds(1.0f);
    // The praise replaces the phrase and is not added to it, so the phrase count stays at 1.
    EXPECT_EQ(host->praise, 1);
    EXPECT_EQ(host->phrases.size(), 1u);
}

// Between the two hole centres the finger moves in 10 px steps, from x 545 to x 555 across the
// shared edge, so the leave and the enter fall in the same frame. As a leave clears whatever hole
// the host holds, their order decides the result.
TEST_F(BoardTest, SlidingFromOneHoleToTheNextPointsAtTheNext) {
    // Over the star hole, then straight across into the circle hole: the leave of the first must come
    // before the enter of the second, or the finger would point at nothing.
    DragThrough({{275, 125}, {475, 525}, {625, 525}});
    EXPECT_TRUE(circle->DroppedInHole());
    EXPECT_EQ(host->incorrect, 0);
    // Over a hole and back out onto the table: no hole any more.
    DragThrough({{875, 125}, {475, 525}, {1000, 300}});
    // The way out also crosses the circle hole, from x 550 to its lower edge near (650, 450). Both
    // holes must therefore have been left again by the release for the host to hold none.
    EXPECT_FALSE(star->DroppedInHole());
    EXPECT_EQ(host->incorrect, 0);
    EXPECT_EQ(host->HoleBeingPointedAt(), nullptr);
}

// A drop on the table moves the piece but not its place of the round, so a later wrong hole sends
// it to the original place and not back to the table.
TEST_F(BoardTest, WrongHoleAfterATableDropGoesBackToTheRoundsPlace) {
    Vec2 home = At(circle);
    DragThrough({{275, 125}, {1000, 300}});
    // The piece floats by at most 10 px meanwhile, so a press at the old release point still hits
    // its 150 px square.
    h.StepSeconds(0.5f);
    DragThrough({{1000, 300}, {475, 525}});
    // On its way to the star hole the piece passed over the circle hole, its right one, entering
    // near (650, 450). Only the hole under the finger at the release counts, which is why this
    // ends as one wrong input.
    h.StepSeconds(1.0f);
    EXPECT_NEAR(At(circle).x, home.x, 0.5f);
    // The height is checked on the recorded place because the piece itself is floating.
    EXPECT_NEAR(circle->initialPosition().y, home.y, 0.5f);
    EXPECT_EQ(host->incorrect, 1);
}

TEST_F(BoardTest, NothingHappensWhileInputIsOff) {
    // The host's switch is read both by the holes, which then ignore enter and leave, and by the
    // pieces, which then refuse the grab.
    host->inputEnabled = false;
    Vec2 home = At(circle);
    DragThrough({{275, 125}, {625, 525}});
    EXPECT_FALSE(circle->Grabbed());
    EXPECT_FALSE(circle->DroppedInHole());
    EXPECT_TRUE(host->voices.empty());
    // Exact equality is intended: the piece must not have been moved at all.
    EXPECT_EQ(At(circle).x, home.x);
    // A piece that has not entered yet catches no pointer at all.
    host->inputEnabled = true;
    // This is the piece's own switch, tested with the host's switch on, so that each is shown to
    // be enough by itself.
    circle->SetInputEnabled(false);
    DragThrough({{275, 125}, {625, 525}});
    EXPECT_TRUE(host->voices.empty());
}

// The highlight scales the piece's own transform, not its picture, and each direction must have
// finished within 0.6 s.
TEST_F(BoardTest, HighlightScalesThePieceAndBack) {
    circle->Tutorial_SetHighlight(true);
    h.StepSeconds(0.6f);
    EXPECT_NEAR(circle->transform()->localScale().x, 1.25f, 1e-3f);
    circle->Tutorial_SetHighlight(false);
    h.StepSeconds(0.6f);
    EXPECT_NEAR(circle->transform()->localScale().x, 1.0f, 1e-3f);
}

// Four pieces in a laid-out row entering 0.3 s apart, 0.5 s each.
TEST(ShapeSorterPiecesLayout, EntryIsStaggeredAndTouchableOnlyOnceIn) {
    engine::Screen::SetSize(1280, 720);
    engine::test::Harness h;
    ShapeSorter_PiecesLayout* layout = nullptr;
    std::vector<ShapeSorter_Piece*> pieces;
    h.BuildScene([&] {
        GameObject::Create("Game")->AddComponent<RecordingHost>();
        GameObject* canvas = engine::test::MakeCanvas();
        GameObject* above = engine::test::MakeRect("Above", canvas, {0, 900, 1280, 10}, false);
        // Four pieces and three gaps take 4 × 150 + 3 × 20 = 660 px of the 1200 px row, so
        // neighbours start out 170 px apart.
        GameObject* row = engine::test::MakeRect("Row", canvas, {40, 50, 1200, 200}, false);
        layout = row->AddComponent<ShapeSorter_PiecesLayout>();
        layout->_canvasGroup = row->AddComponent<engine::CanvasGroup>();
        auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
        group->childControlWidth = group->childControlHeight = false;
        group->childForceExpandWidth = group->childForceExpandHeight = false;
        group->spacing = 20;
        layout->_layoutGroup = group;
        layout->_pieceOffsetXRange = {-10, 10};
        layout->_pieceOffsetYRange = {-10, 10};
        layout->_outOfScreenReferenceRect = RectTransform::Of(above);
        layout->_enterPieceDuration = 0.5f;
        layout->_timeBetweenPiecesEntering = 0.3f;
        for (auto shape : {ShapeSorter_Shape::X, ShapeSorter_Shape::Triangle, ShapeSorter_Shape::Circle,
                           ShapeSorter_Shape::Square}) {
            pieces.push_back(MakePiece(shape, row, {0, 0, 150, 150}));
            layout->_pieces.push_back(pieces.back());
        }
    });
    h.Step();
    auto* runner = GameObject::Find("Game")->GetComponent<RecordingHost>();
    // Initialize is a coroutine and needs a component to run it, here the host. The two frames
    // give the layout group time to place the pieces before their places are recorded.
    runner->StartCoroutine(layout->Initialize());
    h.Step(2);
    // With the group off, nothing pulls the pieces back from their offsets or out of the finger's
    // hold.
    EXPECT_FALSE(layout->_layoutGroup->enabled());
    EXPECT_TRUE(layout->AreTherePiecesLeft());
    // Laid out in a row with distinct places, each recorded as its place of the round.
    std::vector<float> xs;
    for (auto* piece : pieces) {
        EXPECT_EQ(piece->initialPosition(), RectTransform::Of(piece->gameObject())->anchoredPosition());
        xs.push_back(piece->initialPosition().x);
    }
    // Sorting makes the check independent of which piece received which place. Offsets of 10 px
    // towards each other reduce the 170 px distance to 150 at the least, so 140 leaves a margin.
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i] - xs[i - 1], 140);
    // The row stays invisible between being laid out and the first frame of the entry, so the
    // pieces are not seen at their final places beforehand.
    EXPECT_EQ(layout->_canvasGroup->alpha, 0);

    // Counts the pieces whose picture catches the pointer, which is how a piece that has finished
    // entering is recognised here.
    auto touchable = [&] {
        int n = 0;
        for (auto* piece : pieces) n += piece->_image->raycastTarget ? 1 : 0;
        return n;
    };
    auto sequence = layout->DoEnterAnimation();
    // The fourth piece starts after 3 × 0.3 = 0.9 s and needs 0.5 s to land.
    EXPECT_NEAR(sequence->Duration(true), 0.9f + 0.5f, 1e-4f);
    EXPECT_EQ(touchable(), 0);
    h.Step();
    EXPECT_EQ(layout->_canvasGroup->alpha, 1);
    // Landing times of the four pieces, 0.5 + 0.3 × i.
    const float ends[] = {0.5f, 0.8f, 1.1f, 1.4f};
    // One frame of the sequence has already run, so the clock starts there and not at zero.
    float t = engine::test::Harness::kDelta;
    for (int i = 0; i < 4; ++i) {
        // Looks 0.05 s before and after each landing, well within the 0.3 s between two of them.
        // For i = 1 it steps from 0.55 to 0.75 s and expects one touchable piece, then to 0.85 s
        // and expects two.
        h.StepSeconds(ends[i] - 0.05f - t);
        t = ends[i] - 0.05f;
        EXPECT_EQ(touchable(), i) << "before entry " << i << " ends";
        h.StepSeconds(0.1f);
        t += 0.1f;
        EXPECT_EQ(touchable(), i + 1) << "after entry " << i << " ends";
    }
    for (auto* piece : pieces) EXPECT_TRUE(piece->IsFloating());

    // The tutorial walks the array order, skipping pieces in holes; the pending list empties.
    EXPECT_EQ(layout->Tutorial_GetNextTutorialPiece(), pieces[0]);
    for (auto* piece : pieces) layout->RemovePiece(piece);
    EXPECT_FALSE(layout->AreTherePiecesLeft());
}

// Both holes share one rect, which is harmless because the lookup goes by shape alone.
TEST(ShapeSorterHolesLayout, LooksUpTheFirstHoleOfAShapeAndWarnsWithoutOne) {
    engine::test::Harness h;
    ShapeSorter_HolesLayout* layout = nullptr;
    h.BuildScene([&] {
        GameObject* canvas = engine::test::MakeCanvas();
        layout = canvas->AddComponent<ShapeSorter_HolesLayout>();
        for (auto shape : {ShapeSorter_Shape::Star, ShapeSorter_Shape::Circle})
            layout->_holes.push_back(MakeHole(shape, canvas, {0, 0, 100, 100}));
    });
    EXPECT_EQ(layout->GetHoleWithShape(ShapeSorter_Shape::Circle), layout->_holes[1].get());
    // A shape without a hole gives null as well as the warning, so a caller has to be ready for
    // null.
    EXPECT_EQ(layout->GetHoleWithShape(ShapeSorter_Shape::Square), nullptr);
    EXPECT_TRUE(h.log.Contains("WARNING! Couldn't find hole with shape: Square"));
}

}  // namespace
}  // namespace Tumblewick::Games::ShapeSorter
