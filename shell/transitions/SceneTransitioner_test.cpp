/*
 * Drives the scene transitioner through whole transitions and checks the order of what happens.
 * The fixture starts a rig with four scenes, and its handlers for scene changes and for the
 * transitioner's start and finish events append to one shared log. Since each load entry also
 * records whether a cover sat on screen at that moment, comparing the log checks both sequence and
 * covering. Tests make a request, step the harness until the transitioner is idle again, then
 * compare log, active scene and covers. The last test works without the fixture, on a transitioner
 * that has no covers.
 */
#include "shell/transitions/SceneTransitioner.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/testing/Harness.hpp"
#include "services/testing/SceneRig.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

using engine::Vec2;
using engine::Vec3;
using Quenzibo::test::SceneRig;
using namespace Tumblewick;
using Strings = std::vector<std::string>;

namespace {
struct Transitions : ::testing::Test {
    engine::test::Harness h;
    SceneRig rig;
    SceneTransitioner* transitioner = nullptr;
    Strings log;  // what happened, in order
    // Scene changes alone, as "from>to". The first one reads ">A", since the name of the scene
    // left is still empty then.
    Strings changes;

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        rig.Start({"Start", "LoadingScene", "A", "B"}, [this](SceneRig& r) {
            transitioner =
                BuildSceneTransitioner(engine::GameObject::Create("SceneTransitioner", r.services));
        });
        rig.loader->OnSceneChange.Add([this](std::string from, std::string to) {
            changes.push_back(from + ">" + to);
            // Cover state is sampled inside the event, because by the time a test looks at the log
            // the cover has long gone.
            log.push_back("load " + to + (CoverIsUp() ? " under the cover" : " UNCOVERED"));
        });
        transitioner->OnTransitionStarted.Add([this] {
            // IsOnTransition must already be true when the start event fires; otherwise the entry
            // gets a suffix and every exact log comparison fails.
            log.push_back(std::string("started") +
                          (transitioner->IsOnTransition() ? "" : " NOT ON TRANSITION"));
        });
        transitioner->OnTransitionFinished.Add([this] { log.push_back("finished"); });
        h.Step();
    }
    // The cover in use sits on the screen (not slid off to a side).
    bool CoverIsUp() const {
        SceneTransitionAnimation* cover = transitioner->currentAnimation();
        // A cover that was never chosen, or is switched off in the hierarchy, does not count as
        // up, wherever it is placed.
        if (!cover || !cover->gameObject()->activeInHierarchy()) return false;
        Vec2 p = engine::RectTransform::Of(cover->gameObject())->anchoredPosition();
        // Within one unit of the centre on both axes, so a tween that ends a rounding error away
        // from zero still passes.
        return std::abs(p.x) < 1 && std::abs(p.y) < 1;
    }
    bool AnyCoverActive() const {
        for (auto& c : transitioner->_transitions)
            if (c->gameObject()->activeSelf()) return true;
        return false;
    }
};
}  // namespace

TEST_F(Transitions, CoversAreFittedOneAndAHalfCanvasesAwayInTheirDirection) {
    ASSERT_EQ(transitioner->_transitions.size(), 4u);
    ASSERT_EQ(transitioner->_canvasRect->rect().size(), Vec2(1920, 1080));
    for (auto& cover : transitioner->_transitions) {
        // One and a half canvases: 1920 * 1.5 = 2880 across and 1080 * 1.5 = 1620 up or down,
        // multiplied by the direction. Direction (0, -1) gives (0, -1620, 0).
        Vec3 expected{2880 * cover->_direction.x, 1620 * cover->_direction.y, 0};
        for (auto* list : {&cover->_showTweenComponents, &cover->_hideTweenComponents})
            for (auto& t : *list) EXPECT_EQ(t->endValue, expected) << cover->name();
        EXPECT_GT(cover->ShowDuration(), 0);
        EXPECT_GT(cover->HideDuration(), 0);
    }
    // The two sides of the edge cases: (1, 0) and (0, -1).
    EXPECT_EQ(transitioner->_transitions[1]->_direction, Vec2(1, 0));
    EXPECT_EQ(transitioner->_transitions[1]->_hideTweenComponents[0]->endValue, Vec3(2880, 0, 0));
    EXPECT_EQ(transitioner->_transitions[0]->_direction, Vec2(0, -1));
    EXPECT_EQ(transitioner->_transitions[0]->_showTweenComponents[0]->endValue, Vec3(0, -1620, 0));

    // An animation without tweens answers -1 rather than 0, so "nothing to play" can be told from
    // a real duration.
    SceneTransitionAnimation none;
    EXPECT_EQ(none.ShowDuration(), -1);
    EXPECT_EQ(none.HideDuration(), -1);
}

TEST_F(Transitions, TheNextSceneLoadsUnderTheCoverWhichThenGoesAway) {
    transitioner->TransitionToScene("A");
    EXPECT_TRUE(transitioner->IsOnTransition());
    // No step has run since the request: the start event fires within the call itself, and the
    // load has not happened yet.
    EXPECT_EQ(log, (Strings{"started"}));
    SceneTransitionAnimation* cover = transitioner->currentAnimation();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    h.StepSeconds(0.3f);
    EXPECT_TRUE(changes.empty()) << "the load waits for the cover to be in place";
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    // The whole log is compared, so a missing, doubled or misplaced event fails here.
    EXPECT_EQ(log, (Strings{"started", "load A under the cover", "finished"}));
    EXPECT_EQ(SceneRig::Active(), "A");
    EXPECT_FALSE(AnyCoverActive());

    // Covers are drawn at random, and each works again and again.
    engine::Random::Seed(4);
    std::set<SceneTransitionAnimation*> used;
    for (int i = 0; i < 8; ++i) {
        // Starts with "B" because "A" is open at this point, then alternates, so each round asks
        // for a scene that is not the active one.
        transitioner->TransitionToScene(i % 2 ? "A" : "B");
        used.insert(transitioner->currentAnimation());
        ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    }
    // At least three different covers in eight draws; the fixed seed makes the draws repeatable.
    EXPECT_GE(used.size(), 3u);
    // One transition from the first half of the test plus eight from the loop.
    EXPECT_EQ(std::count(log.begin(), log.end(), "finished"), 9);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("UNCOVERED") != l.npos; }),
              0);
}

TEST_F(Transitions, ASecondRequestDuringATransitionIsRefused) {
    transitioner->TransitionToScene("A");
    SceneTransitionAnimation* cover = transitioner->currentAnimation();
    // Part of the way in, with the first transition still running when the second request arrives.
    h.StepSeconds(0.2f);
    transitioner->TransitionToScene("B");
    EXPECT_TRUE(h.log.Contains(
        "[SceneTransitioner.TransitionToScene] a transition to 'A' is running: 'B' is refused"));
    // The refusal must leave the running transition as it was: same cover, same target scene.
    EXPECT_EQ(transitioner->currentAnimation(), cover);
    EXPECT_EQ(transitioner->currentSceneToLoad(), "A");
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    // An extra second after the end, so that a load of "B" that was merely postponed would show up
    // in the log.
    h.StepSeconds(1);
    EXPECT_EQ(changes, (Strings{">A"}));
    EXPECT_EQ(log, (Strings{"started", "load A under the cover", "finished"}));
    EXPECT_EQ(SceneRig::Active(), "A");
    // No handler was left behind: the next transition loads once and finishes once.
    for (auto& c : transitioner->_transitions) {
        EXPECT_TRUE(c->OnShown.empty()) << c->name();
        EXPECT_TRUE(c->OnHidden.empty()) << c->name();
    }
    transitioner->TransitionToScene("B");
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(changes, (Strings{">A", "A>B"}));
    // A handler left over from the first transition would push this count beyond two.
    EXPECT_EQ(std::count(log.begin(), log.end(), "finished"), 2);
}

TEST_F(Transitions, TheStartUpVariantLoadsAtOnceUnderTheFirstCoverAlreadyInPlace) {
    transitioner->SystemsLoaderScene_TransitionToSceneShowingInstantly("B");
    EXPECT_EQ(transitioner->currentAnimation(), transitioner->_transitions.front().get());
    // Nothing was stepped in between, so the load took place inside the call, with the cover
    // already at the centre.
    EXPECT_EQ(log, (Strings{"started", "load B under the cover"}));
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    EXPECT_EQ(log.back(), "finished");
    EXPECT_EQ(SceneRig::Active(), "B");
    transitioner->SystemsLoaderScene_TransitionToSceneShowingInstantly("A");
    // Called straight after the request for "A", whose transition is still running, so this
    // variant refuses a second request too.
    transitioner->SystemsLoaderScene_TransitionToSceneShowingInstantly("B");
    EXPECT_TRUE(h.log.Contains("is running: 'B' is refused"));
}

TEST_F(Transitions, ARefusedLoadTakesTheCoverAwayAgain) {
    transitioner->TransitionToScene("A");
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    transitioner->TransitionToScene("A");  // the scene that is already open
    ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10));
    EXPECT_TRUE(h.log.Contains("[SceneTransitioner.LoadStep] 'A' was not loaded; the cover goes away"));
    // The second "started" is followed directly by "finished": no scene change was reported, yet
    // the transition still ends and frees the transitioner.
    EXPECT_EQ(log, (Strings{"started", "load A under the cover", "finished", "started", "finished"}));
    EXPECT_FALSE(AnyCoverActive());
}

TEST(SceneTransitioner, WithoutCoversNothingStarts) {
    engine::test::Harness h;
    SceneTransitioner* transitioner = nullptr;
    // A bare component without covers or canvas, so both error paths are reached.
    h.BuildScene([&] { transitioner = engine::GameObject::Create("t")->AddComponent<SceneTransitioner>(); });
    h.Step();
    transitioner->TransitionToScene("A");
    // The request must not leave the transitioner marked as busy when there is no cover whose end
    // could clear that state.
    EXPECT_FALSE(transitioner->IsOnTransition());
    EXPECT_TRUE(h.log.Contains("no cover to show: 'A' is not opened"));
    EXPECT_TRUE(h.log.Contains("[SceneTransitioner.Start] no canvas rectangle"));
}
