// The doodle pad's scene played by a finger: no strokes during the invitation, the first-play tutorial
// (five strokes, then the eraser, and only then the flag), a stroke that slides off the page ends at
// its edge, the praise after a stroke, the pens and the eraser on its rail.
#include "games/doodlepad/DoodlePad_Manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "games/doodlepad/DoodlePadScene.hpp"
#include "games/doodlepad/DoodlePad_ColorPickersLayout.hpp"
#include "games/doodlepad/DoodlePad_EraserInput.hpp"
#include "services/testing/AudioRig.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::DoodlePad {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Input;
using engine::Vec2;

// The colour of an untouched page: Painted takes anything else for ink.
constexpr Color32 kWhite{255, 255, 255, 255};
// The saved flag of the first play: 1 once the tutorial has been completed, and read as 0 while it
// is unset.
constexpr const char* kFirstPlayKey = "DOODLEPAD_TUTORIAL_COMPLETED";

// Gives each test a scene of its own through Build. The two pointers lead into the scene built
// last, so a second Build replaces them, while the stroke count runs on across builds.
struct DoodlePadGameTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    DoodlePad_Manager* game = nullptr;
    DoodlePad_Drawing* drawing = nullptr;
    int strokes = 0;

    // The flag is written before the scene is built, so the game finds it however early it looks.
    // Passing true does not clear a flag set earlier; a test that has already built with false
    // must delete the key itself. The chance is set on the finished manager, in time for the first
    // stroke.
    void Build(bool firstPlay, float praiseChance = 10) {
        engine::Screen::SetSize(1280, 720);
        if (!firstPlay) engine::Prefs::SetInt(kFirstPlayKey, 1);
        h.BuildScene([] {
            Tumblewick::test::BuildAudioServices();
            BuildDoodlePadScene();
        });
        game = GameObject::Find("DoodlePad_Manager")->GetComponent<DoodlePad_Manager>();
        game->_probabilityOfCorrectVoiceSound = praiseChance;
        drawing = game->_drawing.get();
        drawing->OnStoppedDrawing.Add([this] { ++strokes; });
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
    // still run and may fail as well.
    void WaitForInput() {
        ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 15));
    }
    // Screen pixels from the bottom-left, as the canvas counts them (aspect 1 at 720 high).
    void Stroke(Vec2 from, Vec2 to) { h.Drag(from.x, from.y, to.x, to.y, 0.3f); }
    bool Painted(int x, int y) const { return drawing->PixelAt(x, y) != kWhite; }
    Vec2 Centre(const char* name) const { return h.ScreenRect(name)->center(); }
    void DragEraser(float dx) {
        Vec2 c = Centre("Eraser");
        h.Drag(c.x, c.y, c.x + dx, c.y, 0.4f);
    }
};

TEST_F(DoodlePadGameTest, FirstPlayAsksForFiveStrokesThenTheEraserAndOnlyThenIsDone) {
    Build(true);
    // During the invitation the page takes no strokes.
    h.StepSeconds(0.5f);
    ASSERT_FALSE(game->InputEnabled());
    // Not only must the page stay white: with input off the canvas must not report the end of a
    // stroke either.
    Stroke({300, 300}, {500, 300});
    EXPECT_FALSE(Painted(400, 300));
    EXPECT_EQ(strokes, 0);

    WaitForInput();
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 2));
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    ASSERT_NE(hand, nullptr);
    h.StepSeconds(0.6f);
    EXPECT_TRUE(hand->gameObject()->activeSelf()) << "the hand shows the scribble";
    // Five upward strokes at x = 300, 400 and so on to 700, each checked halfway up at y = 350.
    // The pause after each lets the routine get past the hand's fade and wait for the next stroke.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Stroke({300.0f + 100 * i, 250}, {300.0f + 100 * i, 450});
        EXPECT_TRUE(Painted(300 + 100 * i, 350));
        h.StepSeconds(0.6f);
    }
    EXPECT_EQ(game->linesDrawnInTutorial(), 5);
    // The eraser hint waits for the eraser however long it takes.
    h.StepSeconds(5);
    EXPECT_TRUE(game->IsInTutorialRoutine);
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->currentVisual(), TutorialHand::TutorialHandVisual::MoveHorizontal);
    EXPECT_EQ(engine::Prefs::GetInt(kFirstPlayKey), 0) << "not done before the eraser";
    // The routine is polling for erasing, so this one drag lets it run to its end, which saves the
    // flag and clears the tutorial state.
    DragEraser(300);
    EXPECT_FALSE(game->IsInTutorialRoutine);
    EXPECT_EQ(engine::Prefs::GetInt(kFirstPlayKey), 1);
    EXPECT_FALSE(game->inFirstTutorial());
}

TEST_F(DoodlePadGameTest, LeavingBeforeTheEraserKeepsTheTutorialForTheNextVisit) {
    Build(true);
    WaitForInput();
    for (int i = 0; i < 5; ++i) {
        Stroke({300.0f + 100 * i, 250}, {300.0f + 100 * i, 450});
        h.StepSeconds(0.6f);
    }
    // The second visit is built while the first still waits for the eraser. Build writes nothing
    // when told it is a first play, so the 0 read next is what the first visit left behind.
    Build(true);
    EXPECT_EQ(engine::Prefs::GetInt(kFirstPlayKey), 0);
    WaitForInput();
    EXPECT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 2));
}

TEST_F(DoodlePadGameTest, AStrokeSlidOffThePageEndsAtItsEdgeAndTheReleaseAddsNothing) {
    Build(false);
    WaitForInput();
    // Up into the pen tray (its lower edge is at 570), then along it, and let go there.
    Vec2 p{640, 400};
    Input::InjectPointerDown(Input::kScripted, p);
    h.Step();
    // The moves go from y = 400 to 620 in steps of 20: 560 is the last one on the page and 580 the
    // first over the tray. That is why one ended stroke is expected and ink is looked for at 560.
    for (; p.y < 640; p.y += 20) {
        Input::InjectPointerMove(Input::kScripted, p);
        h.Step();
    }
    EXPECT_EQ(strokes, 1) << "leaving the page ends the stroke";
    EXPECT_TRUE(Painted(640, 560)) << "the stroke reaches the edge of the page";
    // The finger stays down and goes on to x = 980 at a height of 640, then lets go at 1000. If
    // the stroke were still alive, this path would leave ink at the points checked below.
    for (; p.x < 1000; p.x += 20) {
        Input::InjectPointerMove(Input::kScripted, p);
        h.Step();
    }
    Input::InjectPointerUp(Input::kScripted, p);
    h.StepSeconds(0.2f);
    EXPECT_EQ(strokes, 1) << "the release after leaving raises no second end";
    for (int x = 700; x <= 1000; x += 50) EXPECT_FALSE(Painted(x, 640)) << "no stray line at " << x;

    // Out and back in while held: two strokes.
    p = {640, 300};
    Input::InjectPointerDown(Input::kScripted, p);
    h.Step();
    // The first move leaves the page and ends the second stroke, and the next stays outside. The
    // third comes back in at (640, 450) and starts another, which runs to x = 700 and ends with
    // the release. With the one from before that makes three.
    for (Vec2 step : {Vec2{640, 600}, Vec2{640, 620}, Vec2{640, 450}, Vec2{700, 450}}) {
        Input::InjectPointerMove(Input::kScripted, step);
        h.Step();
    }
    Input::InjectPointerUp(Input::kScripted, {700, 450});
    h.Step();
    EXPECT_EQ(strokes, 3);
    EXPECT_TRUE(Painted(670, 450)) << "the stroke that came back in draws again";
}

TEST_F(DoodlePadGameTest, AStrokeEndsWithPraiseAndABurstAsOftenAsTheChanceSays) {
    // The two ends of the range take the luck out of the test: 0 must not praise and 100 must.
    for (float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        Build(false, chance);
        WaitForInput();
        Stroke({400, 300}, {600, 300});
        h.Step();
        EXPECT_EQ(game->_reactionParticles->IsPlaying(), chance > 0);
    }
    // Inside the tutorial a stroke only counts.
    engine::Prefs::DeleteKey(kFirstPlayKey);
    // The loop above saved the flag as done, so the key had to be deleted for this to be a first
    // play. With a chance of 100 a stroke outside the tutorial would set off the burst; its
    // absence shows that the stroke was only counted.
    Build(true, 100);
    WaitForInput();
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 2));
    Stroke({400, 300}, {600, 300});
    h.Step();
    EXPECT_FALSE(game->_reactionParticles->IsPlaying());
    EXPECT_EQ(game->linesDrawnInTutorial(), 1);
}

TEST_F(DoodlePadGameTest, TheTappedPenColoursTheNextStrokeAndTheSelectedPenStaysSelected) {
    Build(false);
    auto* layout = h.Find("PenTray")->GetComponent<DoodlePad_ColorPickersLayout>();
    h.Step();
    ASSERT_NE(layout->selectedPen(), nullptr);
    EXPECT_EQ(layout->selectedPen()->gameObject()->name(), "Pen_Red");
    h.Tap("Pen_Blue");  // during the invitation: nothing
    EXPECT_EQ(layout->selectedPen()->gameObject()->name(), "Pen_Red");
    WaitForInput();
    // A short stroke is enough, as the colour is read at its middle, x = 310.
    Stroke({300, 300}, {320, 300});
    EXPECT_EQ(drawing->PixelAt(310, 300), (Color32{255, 59, 48, 255}));
    h.Tap("Pen_Blue");
    h.StepSeconds(0.5f);
    EXPECT_EQ(layout->selectedPen()->gameObject()->name(), "Pen_Blue");
    // The chosen pen stands out at 1.25 times its size and the one given up returns to 1; the half
    // second before gives both time to settle.
    EXPECT_NEAR(h.Find("Pen_Blue")->transform()->localScale().x, 1.25f, 1e-3f);
    EXPECT_NEAR(h.Find("Pen_Red")->transform()->localScale().x, 1.0f, 1e-3f);
    h.Tap("Pen_Blue");
    h.StepSeconds(0.5f);
    EXPECT_NEAR(h.Find("Pen_Blue")->transform()->localScale().x, 1.25f, 1e-3f)
        << "tapping it again changes nothing";
    // Drawn 50 px above the red stroke, so the pixel read belongs to this one alone.
    Stroke({300, 350}, {320, 350});
    EXPECT_EQ(drawing->PixelAt(310, 350), (Color32{0, 122, 255, 255}));
}

TEST_F(DoodlePadGameTest, TheEraserKeepsItsGrabOffsetAndNeverLeavesItsRail) {
    Build(false);
    WaitForInput();
    // A line across most of the page, whose missing stretches show where the eraser has been.
    Stroke({100, 300}, {900, 300});
    auto* eraser = h.Find("Eraser");
    float start = eraser->transform()->position().x;
    Vec2 grab = Centre("Eraser") + Vec2{30, 20};  // off-centre
    // Were the handle to jump its centre to the finger, it would end at start + 230 instead of
    // start + 200, well outside the tolerance of 1. The finger also climbs 80 px, which must not
    // change how far the handle goes sideways.
    h.Drag(grab.x, grab.y, grab.x + 200, grab.y + 80, 0.4f);
    EXPECT_NEAR(eraser->transform()->position().x, start + 200, 1)
        << "the handle keeps the finger's place on it";
    EXPECT_FALSE(Painted(start + 100, 300)) << "the columns it passed are wiped";
    // This point lies 60 px beyond the handle's new place, so the line is still there.
    EXPECT_TRUE(Painted(start + 260, 300));
    float railStart = h.Find("RailStart")->transform()->position().x;
    float railEnd = h.Find("RailEnd")->transform()->position().x;
    grab = Centre("Eraser");
    // The finger is sent far off the 1280 px screen, yet the handle must stop at the end of its
    // rail.
    h.Drag(grab.x, grab.y, 5000, grab.y, 0.3f);
    EXPECT_FLOAT_EQ(eraser->transform()->position().x, railEnd);
    grab = Centre("Eraser");
    // This sweep starts at the rail's far end and runs to its beginning, so the whole line is
    // passed over.
    h.Drag(grab.x, grab.y, -4000, grab.y, 0.3f);
    EXPECT_FLOAT_EQ(eraser->transform()->position().x, railStart);
    EXPECT_FALSE(Painted(900, 300)) << "a sweep along the whole rail wipes the page";
}

TEST_F(DoodlePadGameTest, GrabbingTheEraserAgainWhileItsSoundPlaysDoesNotPlayItOverItself) {
    Build(false);
    WaitForInput();
    // The test measures the overall level, so the music has to be off for the grab's sound to be
    // the only thing heard.
    Quenzibo::AudioManager::Instance()->SetMusic(false);
    h.StepSeconds(3);  // the invitation's words are over
    auto* eraser = h.Find("Eraser")->GetComponent<DoodlePad_EraserInput>();
    eraser->_startErasingAudioClip = Quenzibo::test::LevelClip("erase", 0.25f, 1.0);
    ASSERT_FLOAT_EQ(Quenzibo::test::Heard(), 0);
    h.Tap("Eraser");
    // The level of a single playing, against which the later grabs are compared.
    float once = Quenzibo::test::Heard();
    EXPECT_GT(once, 0);
    // Short enough for the sound to be still playing at the second grab; a second copy on top
    // would raise the level above this one.
    h.StepSeconds(0.3f);
    h.Tap("Eraser");
    EXPECT_NEAR(Quenzibo::test::Heard(), once, 1e-4f) << "one sound, not two on top of each other";
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(Quenzibo::test::Heard(), 0);
    h.Tap("Eraser");
    EXPECT_NEAR(Quenzibo::test::Heard(), once, 1e-4f) << "after the clip's length a grab sounds again";
}

}  // namespace
}  // namespace Tumblewick::Games::DoodlePad
