/*
 * Runs the tween animation variants on real objects in a simulated scene and checks property
 * values, activation, touch handling and logged messages at chosen moments. A test configures a
 * component, starts a show or hide, then moves time on through the harness and looks at the
 * object, so the order of steps and the lengths waited carry the meaning. The scale variant stands
 * in for the shared sequence behaviour, being readable as one number, while later tests cover what
 * the other variants add. Waits are picked to land inside or just past a phase: with the default
 * 0.5 second show and hide, 0.3 seconds is mid-phase and 0.6 is past it.
 */
#include "shell/fx/TweenAnimations.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "shell/fx/AnchoredOffsetTweenAnimations.hpp"
#include "shell/fx/AnchoredPositionTweenAnimations.hpp"
#include "shell/fx/CanvasGroupTweenAnimations.hpp"
#include "shell/fx/ColorTweenAnimations.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using namespace Tumblewick;

namespace {
// The harness is a member, so each test gets its own log and scene. The screen size is set before
// the canvas is built, so that the layout starts from 800 by 600.
struct TweenAnimationsTest : ::testing::Test {
    engine::test::Harness h;
    GameObject* canvas = nullptr;
    void SetUp() override {
        engine::Screen::SetSize(800, 600);
        h.BuildScene([this] { canvas = engine::test::MakeCanvas(); });
    }
    // Builds an icon under the shared canvas with shown scale 1 and hidden scale 0, so that a
    // scale reading doubles as progress between hidden and shown. The durations, eases and
    // lifetime keep the component's defaults unless the test changes them.
    ScaleTweenAnimations* Scale(const std::string& name) {
        auto* anim = engine::CreateUIObject(name, canvas)->AddComponent<ScaleTweenAnimations>();
        anim->ShowingScale = {1, 1, 1};
        anim->HidingScale = {0, 0, 0};
        return anim;
    }
    // Reads x alone, which is enough because the scales used in these tests have equal x and y.
    float scaleOf(const TweenAnimations* a) const { return a->transform()->localScale().x; }
};
}  // namespace

TEST_F(TweenAnimationsTest, AShowWithALifetimeIsOneSequenceOfShowWaitAndHide) {
    auto* anim = Scale("icon");
    anim->_hasLifetime = true;
    engine::SequencePtr sequence = anim->DoShowAnimation(false);
    // Show 0.5, wait 0.25 and hide 0.5 give 1.25 seconds in the one returned sequence, so a caller
    // waiting for its duration waits until the object is hidden again.
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f + 0.25f + 0.5f);
    h.Step();
    EXPECT_TRUE(anim->IsAnimating());
    EXPECT_LT(scaleOf(anim), 0.5f) << "a show starts from the hiding scale";
    // A little over 0.6 seconds in, the sequence is inside its wait, which runs from 0.5 to 0.75
    // seconds. The further 0.7 seconds take it past 1.25, the end of the nested hide.
    h.StepSeconds(0.6f);
    EXPECT_NEAR(scaleOf(anim), 1, 1e-4) << "shown during the lifetime";
    // The flag covers the waiting time as well: it stays set from the start of the show to the end
    // of the hide.
    EXPECT_TRUE(anim->IsAnimating());
    h.StepSeconds(0.7f);
    EXPECT_NEAR(scaleOf(anim), 0, 1e-4);
    EXPECT_FALSE(anim->IsAnimating());

    anim->_hasLifetime = false;
    EXPECT_FLOAT_EQ(anim->DoShowAnimation(false)->Duration(), 0.5f);
    EXPECT_FLOAT_EQ(anim->DoHideAnimation(false)->Duration(), 0.5f);
}

TEST_F(TweenAnimationsTest, ShowInstantlyWithALifetimeEndsHiddenAtOnce) {
    auto* anim = Scale("icon");
    anim->_hasLifetime = true;
    // Starts from the shown scale, so that ending at 0 proves the hide ran and is not merely the
    // value the icon already had.
    anim->transform()->setLocalScale({1, 1, 1});
    // The lifetime is left out too: an instant show with `_lifetime` at 0.25 still lasts 0
    // seconds, and a single step brings it through show and hide.
    EXPECT_FLOAT_EQ(anim->ShowInstantly()->Duration(), 0);
    h.Step();
    EXPECT_EQ(scaleOf(anim), 0);
    EXPECT_FALSE(anim->IsAnimating());

    anim->_hasLifetime = false;
    anim->ShowInstantly();
    h.Step();
    EXPECT_EQ(scaleOf(anim), 1);
    anim->HideInstantly();
    h.Step();
    EXPECT_EQ(scaleOf(anim), 0);
}

TEST_F(TweenAnimationsTest, DisableOnHideActivatesAtTheShowAndDeactivatesAfterTheHide) {
    auto* anim = Scale("panel");
    anim->_disableOnHide = true;
    // The show is started on an inactive object, so the sequence must run and activate it without
    // relying on the object being active first.
    anim->gameObject()->SetActive(false);
    anim->DoShowAnimation(false);
    h.Step();
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    // One second is well past the 0.5 second show: finishing a show must not trigger the
    // deactivation that belongs to the hide.
    h.StepSeconds(1);
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    anim->DoHideAnimation(false);
    h.StepSeconds(0.3f);
    EXPECT_TRUE(anim->gameObject()->activeSelf()) << "still hiding";
    h.StepSeconds(0.3f);
    EXPECT_FALSE(anim->gameObject()->activeSelf());
}

TEST_F(TweenAnimationsTest, KillCompletesOrFreezesTheAnimation) {
    auto* anim = Scale("icon");
    anim->DoShowAnimation(false);
    h.StepSeconds(0.2f);
    anim->Kill(true);
    // 0.2 seconds into a 0.5 second show, killing with completion jumps to the exact final scale
    // and runs the completion, which is why the flag is clear without another step.
    EXPECT_EQ(scaleOf(anim), 1);
    EXPECT_FALSE(anim->IsAnimating());

    anim->DoHideAnimation(false);
    h.StepSeconds(0.25f);
    // The value halfway through the hide is captured rather than computed, since it depends on the
    // ease. The test only asks that it stays the same for another 0.5 seconds, by when the hide
    // would have ended.
    float frozen = scaleOf(anim);
    anim->Kill(false);
    h.StepSeconds(0.5f);
    EXPECT_EQ(scaleOf(anim), frozen);
    EXPECT_TRUE(anim->IsAnimating()) << "until the next animation completes";
    anim->ShowInstantly();
    h.Step();
    EXPECT_FALSE(anim->IsAnimating());

    // A show with a lifetime killed with completion ends hidden, its nested hide completed too.
    anim->_hasLifetime = true;
    anim->DoShowAnimation(false);
    h.StepSeconds(0.1f);
    anim->Kill(true);
    EXPECT_EQ(scaleOf(anim), 0);
    EXPECT_FALSE(h.log.Contains("driven by it")) << "the nested hide is not controlled on its own";
}

TEST_F(TweenAnimationsTest, HideInstantlyOnAwakeAndDestroyedMidAnimation) {
    ScaleTweenAnimations* anim = nullptr;
    h.BuildScene([&] {
        anim =
            engine::CreateUIObject("icon", engine::test::MakeCanvas())->AddComponent<ScaleTweenAnimations>();
        // The hidden scale and the flag are set while the scene is being built, so both are in
        // place by the first step. The value 0.2 differs from both 0 and 1, so it can only come
        // from this setting.
        anim->HidingScale = {0.2f, 0.2f, 1};
        anim->_hideInstantlyOnAwake = true;
    });
    h.Step();
    EXPECT_FLOAT_EQ(scaleOf(anim), 0.2f);
    anim->DoShowAnimation(false);
    h.StepSeconds(0.2f);
    // Destroys the object 0.2 seconds into a 0.5 second show, while the sequence still has a tween
    // and callbacks to run.
    engine::Object::Destroy(anim->gameObject());
    h.StepSeconds(1);  // nothing runs on the destroyed object
    EXPECT_FALSE(h.log.Contains("Error"));
}

TEST_F(TweenAnimationsTest, EveryVariantReachesItsShowingAndHidingValues) {
    GameObject* slide = engine::CreateUIObject("slide", canvas);
    auto* position = slide->AddComponent<AnchoredPositionTweenAnimations>();
    position->ShowingPosition = {10, 20};
    position->HidingPosition = {-300, 20};
    // This position is neither the shown nor the hidden one, so the first frame tells whether the
    // slide began where it stood or jumped to x -300.
    RectTransform::Of(slide)->setAnchoredPosition({55, 55});

    GameObject* tinted = engine::CreateUIObject("tinted", canvas);
    auto* color = tinted->AddComponent<ColorTweenAnimations>();
    color->Image = tinted->AddComponent<engine::Image>();
    color->ShowingColor = Color(1, 0.5f, 0, 1);
    color->HidingColor = Color(0, 0, 1, 0);

    GameObject* faded = engine::CreateUIObject("faded", canvas);
    auto* group = faded->AddComponent<CanvasGroupTweenAnimations>();
    group->CanvasGroup = faded->AddComponent<engine::CanvasGroup>();
    group->ShowingAlpha = 0.9f;
    group->HidingAlpha = 0.1f;

    GameObject* inset = engine::CreateUIObject("inset", canvas);
    RectTransform::Of(inset)->Stretch();
    auto* offsets = inset->AddComponent<AnchoredOffsetTweenAnimations>();
    offsets->_showingLeft = 10, offsets->_showingRight = 20, offsets->_showingTop = 30,
    offsets->_showingBottom = 40;
    // Hiding top and bottom stay unset, and the hide is later expected to bring both to 0.
    offsets->_hidingLeft = -800, offsets->_hidingRight = 800;

    std::vector<TweenAnimations*> all{position, color, group, offsets};
    // Slow shows, so that the first frame shows where each starts from.
    for (auto* a : all) a->ShowingDuration = 1000;
    for (auto* a : all) a->DoShowAnimation(false);
    h.Step();
    EXPECT_NEAR(color->Image->color.b, 1, 1e-3) << "the colour jumps to its hiding value";
    EXPECT_NEAR(group->CanvasGroup->alpha, 0.1f, 1e-3) << "so does the alpha";
    EXPECT_NEAR(RectTransform::Of(slide)->anchoredPosition().x, 55, 0.1) << "a slide starts where it is";
    // The 1000 second shows are frozen where they are before the duration is cut to 0.5, so the
    // next shows begin with no earlier tween still writing to the same properties.
    for (auto* a : all) a->Kill(false);
    for (auto* a : all) a->ShowingDuration = 0.5f;
    for (auto* a : all) a->DoShowAnimation(false);
    h.StepSeconds(0.6f);
    EXPECT_EQ(RectTransform::Of(slide)->anchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(color->Image->color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(group->CanvasGroup->alpha, 0.9f);
    // Insets are measured inwards from the edges, so offsetMin is (left, bottom) and offsetMax is
    // (-right, -top): left 10, right 20, top 30 and bottom 40 give (10, 40) and (-20, -30). A
    // hiding left of -800 with right 800 moves both corners by -800, sliding the rectangle out
    // sideways at full width.
    EXPECT_EQ(RectTransform::Of(inset)->offsetMin(), Vec2(10, 40));
    EXPECT_EQ(RectTransform::Of(inset)->offsetMax(), Vec2(-20, -30));

    for (auto* a : all) a->DoHideAnimation(false);
    h.StepSeconds(0.6f);
    EXPECT_EQ(RectTransform::Of(slide)->anchoredPosition(), Vec2(-300, 20));
    EXPECT_EQ(color->Image->color, Color(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(group->CanvasGroup->alpha, 0.1f);
    EXPECT_EQ(RectTransform::Of(inset)->offsetMin(), Vec2(-800, 0));
    EXPECT_EQ(RectTransform::Of(inset)->offsetMax(), Vec2(-800, 0));
    for (auto* a : all) EXPECT_FALSE(a->IsAnimating());
}

TEST_F(TweenAnimationsTest, VariantsWithoutTheirTargetReportItAndStillComplete) {
    auto* color = engine::CreateUIObject("nothing", canvas)->AddComponent<ColorTweenAnimations>();
    auto* group = engine::CreateUIObject("nothing2", canvas)->AddComponent<CanvasGroupTweenAnimations>();
    auto* slide = GameObject::Create("plain")->AddComponent<AnchoredPositionTweenAnimations>();
    for (TweenAnimations* a : std::initializer_list<TweenAnimations*>{color, group, slide})
        a->DoShowAnimation(false);
    // Far shorter than the 0.5 second show. With no tween to play, the sequence holds nothing but
    // callbacks and completes at once, so the flag is clear although the target was missing.
    h.StepSeconds(0.1f);
    EXPECT_TRUE(h.log.Contains("[ColorTweenAnimations.ColorTo]"));
    EXPECT_TRUE(h.log.Contains("[CanvasGroupTweenAnimations.FadeTo]"));
    EXPECT_TRUE(h.log.Contains("[AnchoredPositionTweenAnimations.MoveTo]"));
    EXPECT_FALSE(color->IsAnimating());
}

TEST_F(TweenAnimationsTest, AnInteractableGroupTakesTouchesOnlyOnceFullyShown) {
    GameObject* panel = engine::test::MakeRect("panel", canvas, {100, 100, 200, 200});
    int clicks = 0;
    panel->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
    auto* anim = panel->AddComponent<CanvasGroupTweenAnimations>();
    anim->CanvasGroup = panel->AddComponent<engine::CanvasGroup>();
    anim->_interactable = true;

    anim->DoShowAnimation(false);
    h.Step();
    EXPECT_FALSE(anim->CanvasGroup->blocksRaycasts);
    h.Tap("panel");
    EXPECT_EQ(clicks, 0) << "not while showing";
    // Together with the step before it, this passes the end of the 0.5 second show, the point from
    // which the group accepts touches.
    h.StepSeconds(0.5f);
    EXPECT_TRUE(anim->CanvasGroup->blocksRaycasts && anim->CanvasGroup->interactable);
    h.Tap("panel");
    EXPECT_EQ(clicks, 1);
    anim->DoHideAnimation(false);
    h.Step();
    h.Tap("panel");
    EXPECT_EQ(clicks, 1) << "not while hiding";
    h.StepSeconds(0.6f);
    EXPECT_FALSE(anim->CanvasGroup->blocksRaycasts);

    // With a lifetime the group is touchable while shown, and hidden it blocks nothing.
    anim->_hasLifetime = true;
    anim->_lifetime = 0.5f;
    anim->DoShowAnimation(false);
    // With a lifetime of 0.5 the shown window runs from 0.5 to 1.0 seconds, and 0.6 falls inside
    // it. One more second passes 1.5, the end of the nested hide.
    h.StepSeconds(0.6f);
    EXPECT_TRUE(anim->CanvasGroup->blocksRaycasts);
    h.StepSeconds(1);
    EXPECT_FALSE(anim->IsAnimating());
    EXPECT_FLOAT_EQ(anim->CanvasGroup->alpha, 0);
    EXPECT_FALSE(anim->CanvasGroup->blocksRaycasts);
    EXPECT_FALSE(anim->CanvasGroup->interactable);
    // The button still exists and its object is still in the scene, so only the group's state can
    // keep the pointer from hitting it.
    EXPECT_FALSE(engine::EventSystem::current().IsPointerOverGameObject());
    h.Tap(200, 200);
    EXPECT_EQ(clicks, 1);
}
