/*
 * Drives the built hand through simulated time and checks its position, alpha, active visual and
 * picture. The fixture tests cover showing, hiding and both demonstrations on a plain canvas; the
 * last test adds a scene rig with a real transitioner. The waits are chosen around the default 0.5
 * s fade, mostly a little past or halfway through a phase, so changing `TimeToFade` or the order
 * of a loop's steps shifts what they see.
 */
#include "shell/fx/TutorialHand.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "services/testing/SceneRig.hpp"
#include "shell/fx/TutorialHandTemplate.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace Tumblewick;
using Visual = TutorialHand::TutorialHandVisual;

namespace {
// Each test starts with a new, inactive hand and two rectangles that serve as origin and target.
struct TutorialHandTest : ::testing::Test {
    engine::test::Harness h;
    TutorialHand* hand = nullptr;
    GameObject *from = nullptr, *to = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        // Fixes the picture draws, so the test that expects both drawings gives the same result on
        // each run.
        engine::Random::Seed(9);
        h.BuildScene([this] {
            GameObject* canvas = engine::test::MakeCanvas();
            hand = BuildTutorialHand(canvas);
            from = engine::test::MakeRect("from", canvas, {100, 100, 10, 10});
            to = engine::test::MakeRect("to", canvas, {900, 500, 10, 10});
        });
        h.Step();
    }
    float alpha() const { return hand->_canvasGroup->alpha; }
    // Counts the active children, since exactly one should be on whenever the hand is in use.
    int activeVisuals() const {
        int n = 0;
        for (auto& v : hand->_handObjects) n += v->activeSelf();
        return n;
    }
    // Compares in the plane only; the depth is dropped.
    Vec2 at() const { return hand->transform()->position(); }
};
}  // namespace

TEST_F(TutorialHandTest, ShowPlacesOneVisualAndFadesInAgainEachTime) {
    ASSERT_EQ(hand->_possibleHandSprites.size(), 2u);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    hand->Show({400, 300, 0});
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_EQ(at(), Vec2(400, 300));
    EXPECT_EQ(hand->currentVisual(), Visual::Default);
    EXPECT_EQ(activeVisuals(), 1);
    EXPECT_TRUE(hand->_handObjects[0]->activeSelf());
    // `Start` applies the default scale, and it runs only now that the hand is active.
    h.Step();
    EXPECT_EQ(hand->transform()->localScale(), Vec3(0.8f, 0.8f, 0.8f)) << "its default scale once started";
    // 0.6 s is enough for the 0.5 s fade to finish.
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(alpha(), 1);

    std::set<engine::Sprite*> pictures;
    for (int i = 0; i < 10; ++i) {
        hand->Show({600, 200, 0}, Visual::Scale);
        // `FadeIn` sets the alpha to 0 at once, so no step is needed before this check.
        EXPECT_EQ(alpha(), 0) << "re-faded from nothing";
        EXPECT_EQ(activeVisuals(), 1);
        EXPECT_TRUE(hand->_handObjects[1]->activeSelf());
        auto sprite = hand->_handImages[0]->sprite().get();
        // The hidden visuals must carry the drawing too, or a later swap would change the picture.
        for (auto& image : hand->_handImages) EXPECT_EQ(image->sprite().get(), sprite);
        pictures.insert(sprite);
        h.Step();
    }
    EXPECT_EQ(pictures.size(), 2u) << "a new drawing is picked each time";

    hand->SetScale(1.5f);
    EXPECT_EQ(hand->transform()->localScale(), Vec3(1.5f, 1.5f, 1.5f));
    hand->ResetToDefaultScale();
    EXPECT_EQ(hand->transform()->localScale().x, 0.8f);
}

TEST_F(TutorialHandTest, HideFadesOutThenDeactivatesAndTwiceIsHarmless) {
    hand->Hide();  // inactive: nothing
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    hand->Show({400, 300, 0});
    h.StepSeconds(0.6f);
    hand->Hide();
    // The second call replaces the running fade with a new one that has its own callback, so the
    // hand still ends up inactive.
    hand->Hide();
    // Half of the 0.5 s fade; the wide bounds below leave room for easing and step size.
    h.StepSeconds(0.25f);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.8f);
    EXPECT_TRUE(hand->IsShowing()) << "until the fade has finished";
    // 0.55 s in all, just past the end of the fade.
    h.StepSeconds(0.3f);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(alpha(), 0);
}

// The loop's timeline is a fade in until 0.5 s, the move until 1.5 s, a fade out until 2 s and a
// wait until 2.5 s. The steps below add up to moments inside these phases.
TEST_F(TutorialHandTest, TheMoveDemonstrationLoopsFromOriginToTarget) {
    hand->MoveToTargetLoop(from, to, false, 1.0f, engine::Ease::Linear, 0.5f);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(hand->IsShowing()) << "a demonstration leaves the flag alone";
    h.Step();
    Vec2 origin = from->transform()->position(), target = to->transform()->position();
    EXPECT_EQ(at(), origin);
    h.StepSeconds(0.45f);  // fading in at the origin
    EXPECT_EQ(at(), origin);
    EXPECT_GT(alpha(), 0.7f);
    // About 1 s in: 0.5 s of a 1 s linear move, so x is near the midpoint, with 30 units of slack
    // for step timing.
    h.StepSeconds(0.55f);  // half way through the move
    EXPECT_NEAR(at().x, (origin.x + target.x) / 2, 30);
    // About 1.55 s in, just after the move has ended.
    h.StepSeconds(0.55f);
    EXPECT_NEAR(at().x, target.x, 1);
    EXPECT_NEAR(at().y, target.y, 1);
    // About 2.65 s in, so the second loop is in its fade-in and the move has not begun.
    h.StepSeconds(1.1f);  // faded out, waited, and back at the origin for the next loop
    EXPECT_EQ(at(), origin);

    // Hiding stops the loop and the move where they are and fades from the current alpha.
    h.StepSeconds(0.75f);
    // About 0.9 s into the second loop, with the move under way, so a move left running would show
    // up as a changed position.
    Vec2 stopped = at();
    float fadingFrom = alpha();
    hand->Hide();
    h.Step();
    EXPECT_LE(alpha(), fadingFrom);
    h.StepSeconds(0.2f);
    EXPECT_EQ(at(), stopped);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    // Longer than the wait between loops, so a surviving sequence would have put the hand back at
    // the origin.
    h.StepSeconds(2);
    EXPECT_EQ(at(), stopped) << "the loop does not come back";
}

// A loop here lasts 0.5 + 1 + 0.5 = 2 s, so each 2 s step passes one swap, and starting sideways
// gives vertical as the first visual seen.
TEST_F(TutorialHandTest, TheSwipeDemonstrationAlternatesItsVisualsWithTheSamePicture) {
    hand->AlternateHorizontalAndVerticalMovement({640, 360, 0}, 1.0f, true);
    EXPECT_EQ(at(), Vec2(640, 360));
    EXPECT_EQ(hand->currentVisual(), Visual::MoveHorizontal);
    // Index 2 is the sideways visual and index 3 the vertical one; both must hold the same sprite
    // after the swaps.
    auto picture = hand->_handImages[2]->sprite();
    std::vector<Visual> seen;
    for (int i = 0; i < 4; ++i) {
        h.StepSeconds(2.0f);  // fade in, hold, fade out
        seen.push_back(hand->currentVisual());
        EXPECT_EQ(activeVisuals(), 1);
    }
    EXPECT_EQ(seen, (std::vector<Visual>{Visual::MoveVertical, Visual::MoveHorizontal, Visual::MoveVertical,
                                         Visual::MoveHorizontal}));
    EXPECT_EQ(hand->_handImages[3]->sprite(), picture);
    hand->StopTweens();
    Visual now = hand->currentVisual();
    // 3 s is more than one whole loop, so a sequence still running would have swapped the visual.
    h.StepSeconds(3);
    EXPECT_EQ(hand->currentVisual(), now);
}

// Checks the link between the two components: the transition's start event has to reach `Hide`
// without the test calling it.
TEST(TutorialHand, ASceneTransitionFadesOutAVisibleHand) {
    engine::test::Harness h;
    engine::Screen::SetSize(1280, 720);
    Quenzibo::test::SceneRig rig;
    SceneTransitioner* transitioner = nullptr;
    TutorialHand* hand = nullptr;
    rig.Start({"Start", "LoadingScene", "A"}, [&](Quenzibo::test::SceneRig& r) {
        transitioner = BuildSceneTransitioner(GameObject::Create("SceneTransitioner", r.services));
        hand = BuildTutorialHand(engine::test::MakeCanvas());
    });
    hand->Show({100, 100, 0});
    // Besides finishing the fade-in, this lets `Start` run, which is where the hand subscribes to
    // the transitioner.
    h.StepSeconds(0.6f);
    transitioner->TransitionToScene("A");
    // Just past the 0.5 s fade-out that the transition set off.
    h.StepSeconds(0.55f);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(hand->IsShowing());
}
