/*
 * Checks how an app popup and its PopupAnimations keep time together: what happens inside the call
 * to Open or Close, what waits for a frame, and what waits for the animation's duration. The
 * fixture builds one popup with PopupSkin and records the animation's and the popup's events in a
 * journal, so the tests can compare their order. The tests after the fixture's cover the duration
 * rule, the close button, and a popup opened while a scene transition runs.
 */
#include "shell/popups/AnimatedPopup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/testing/PopupRig.hpp"
#include "services/testing/SceneRig.hpp"
#include "shell/popups/ClosePopupButton.hpp"
#include "shell/popups/PopupSkin.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

using engine::GameObject;
using Tumblewick::AnimatedPopup;
using Tumblewick::PopupAnimations;
using Tumblewick::PopupSkin;
using Strings = std::vector<std::string>;

namespace {

// One skinned popup under a scene canvas. Build() has to be called first in each test, since popup
// and parts are empty until then.
struct Animated : ::testing::Test {
    engine::test::Harness h;
    Quenzibo::test::PopupRig rig;
    AnimatedPopup* popup = nullptr;
    PopupSkin::Parts parts;
    Strings journal;

    void Build() {
        h.BuildScene([&] {
            rig.AddManager();
            // Inside a scene canvas drawn below the popups, as the game's overlay is.
            GameObject* overlay = engine::CreateUIObject("Overlay", nullptr);
            overlay->AddComponent<engine::Canvas>()->sortingOrder = 100;
            parts = PopupSkin::Build("Settings", overlay, {600, 400}, engine::Color::Hex(0xFFF8E1));
            popup = PopupSkin::Attach<AnimatedPopup>(parts);
            PopupAnimations* a = parts.animations;
            // The four animation events and the popup's own two go into the same journal, which
            // shows how they interleave.
            a->OnStartOpenEvents.Add([this] { journal.push_back("start open"); });
            a->OnCompleteOpenEvents.Add([this] { journal.push_back("open"); });
            a->OnStartCloseEvents.Add([this] { journal.push_back("start close"); });
            a->OnCompleteCloseEvents.Add([this] { journal.push_back("closed"); });
            popup->OnOpen.Add([this] { journal.push_back("OnOpen"); });
            popup->OnClose.Add([this] { journal.push_back("OnClose"); });
        });
        h.Step();
    }
    engine::CanvasGroup& group() const { return *parts.animations->_canvasGroup; }
};

}  // namespace

TEST_F(Animated, OpensWithItsAnimationAndStaysOpenUntilTheCloseAnimationHasEnded) {
    Build();
    // The steps below need an animation clearly longer than a frame, or the state between opening
    // and open could not be seen.
    ASSERT_GT(parts.animations->OpenAnimationDuration, 0.3f);
    EXPECT_FALSE(parts.card->activeSelf()) << "a closed card is hidden";

    popup->Open();
    // Already true without a frame passing: with no transition running, the opening routine gets
    // as far as OnStartOpen inside the call to Open.
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(rig.manager->openPopupCount(), 1);
    EXPECT_EQ(parts.card->GetComponentInParent<engine::Canvas>()->sortingCanvas(), parts.canvas)
        << "the card draws with the popup's own order, above the dimmed background";
    EXPECT_GT(parts.canvas->sortingOrder, rig.BackgroundOrder());
    EXPECT_TRUE(parts.card->activeSelf());
    EXPECT_EQ(group().alpha, 0) << "the first frame of the restarted tweens is not seen";
    EXPECT_FALSE(group().interactable);
    EXPECT_EQ(journal, (Strings{"start open", "OnOpen"}));
    h.Step();
    // The wait for the end of the frame is over, so the card shows; the touches wait for the rest
    // of the duration.
    EXPECT_EQ(group().alpha, 1);
    EXPECT_FALSE(group().interactable) << "not interactable while opening";
    h.StepSeconds(parts.animations->OpenAnimationDuration);
    EXPECT_TRUE(group().interactable);
    EXPECT_TRUE(group().blocksRaycasts);
    EXPECT_EQ(journal.back(), "open");

    journal.clear();
    popup->Close();
    EXPECT_EQ(rig.manager->openPopupCount(), 0) << "it leaves the stack at once";
    EXPECT_TRUE(popup->IsOpen()) << "but is open until its close animation has ended";
    EXPECT_FALSE(group().interactable);
    EXPECT_TRUE(group().blocksRaycasts) << "the closing card still takes the touches";
    EXPECT_EQ(journal, (Strings{"start close", "OnClose"}));
    // Stops 0.05 s before the end; the next 0.1 s then passes it by 0.05 s, which brackets the
    // moment of closing.
    h.StepSeconds(parts.animations->CloseAnimationDuration - 0.05f);
    EXPECT_TRUE(popup->IsOpen());
    h.StepSeconds(0.1f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(parts.card->activeSelf());
    EXPECT_EQ(group().alpha, 0);
    EXPECT_FALSE(group().blocksRaycasts);
    EXPECT_EQ(journal.back(), "closed");
}

TEST_F(Animated, ARoutineWaitingForThePopupWaitsForTheEndOfTheCloseAnimation) {
    Build();
    popup->Open();
    h.StepSeconds(1);
    // -1 stands for a routine that has not resumed, which the ASSERT_GE below tells from a real
    // time.
    float closedAt = -1;
    // An empty component, needed only to have something that can run the coroutine.
    struct Waiter : engine::Component {};
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    // The popup and the result go in as parameters because the coroutine keeps copies of those. A
    // capture would live in the lambda object, which is gone after this statement while the
    // routine is still waiting.
    waiter->StartCoroutine([](AnimatedPopup* p, float* at) -> engine::Routine {
        co_await engine::WaitWhile([p] { return p->IsOpen(); });
        *at = engine::Time::time();
    }(popup, &closedAt));
    float closeStarted = engine::Time::time();
    popup->Close();
    h.StepSeconds(1);
    ASSERT_GE(closedAt, 0);
    // The routine resumes on a frame, not at the exact instant, hence the tolerance.
    EXPECT_NEAR(closedAt - closeStarted, parts.animations->CloseAnimationDuration, 0.05f);
}

TEST_F(Animated, OpeningAnOpenPopupOrClosingAClosedOneDoesNothing) {
    Build();
    // Nothing was opened yet, so the close must not even reach the animation's start event.
    popup->Close();
    EXPECT_TRUE(journal.empty());
    popup->Open();
    h.StepSeconds(1);
    popup->Open();
    EXPECT_EQ(rig.manager->openPopupCount(), 1);
    EXPECT_EQ(journal, (Strings{"start open", "OnOpen", "open"}));
    popup->Close();
    // This call comes while the close animation runs, so IsOpen() still holds and AnimatedPopup
    // passes it on to Popup::Close. The journal expects a single "start close" and "OnClose" all
    // the same.
    popup->Close();
    h.StepSeconds(1);
    EXPECT_EQ(journal, (Strings{"start open", "OnOpen", "open", "start close", "OnClose", "closed"}));
}

TEST_F(Animated, AClosingThatInterruptsTheOpeningEndsClosed) {
    Build();
    popup->Open();
    // Three frames in, the card is visible and the opening routine is waiting out its duration.
    // Closing stops that routine, so OnCompleteOpen does not run later and make a closed card
    // interactable.
    h.Step(3);
    popup->Close();
    h.StepSeconds(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(group().interactable) << "the interrupted opening never completes";
    EXPECT_FALSE(parts.card->activeSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "open"), 0);
}

TEST_F(Animated, APopupWithoutTweensOpensAndClosesWithinACoupleOfFrames) {
    Build();
    parts.animations->_openTweenComponents.clear();
    parts.animations->_closeTweenComponents.clear();
    // Clearing the lists does not change the stored durations; this call brings them to -1, which
    // makes both routines skip their timed wait.
    parts.animations->RecomputeDurations();
    EXPECT_EQ(parts.animations->OpenAnimationDuration, -1);
    EXPECT_EQ(parts.animations->CloseAnimationDuration, -1);
    popup->Open();
    h.Step(2);
    EXPECT_TRUE(group().interactable);
    popup->Close();
    // No step is needed here: with no timed wait, the closing routine runs to its end inside
    // Close. Opening still needs frames, because it waits for the end of one.
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(parts.card->activeSelf());
}

TEST(PopupAnimations, DurationsAreTheLongestDelayPlusDuration) {
    engine::test::Harness h;
    h.BuildScene([] {});
    auto* go = GameObject::Create("Card");
    auto tween = [go](float delay, float duration) {
        auto* t = go->AddComponent<engine::TweenAnimation>();
        t->delay = delay;
        t->duration = duration;
        return engine::Handle<engine::TweenAnimation>(t);
    };
    // An empty list gives -1, not 0.
    EXPECT_EQ(PopupAnimations::LongestDuration({}), -1);
    // The sums are 0.3, 0.45 and 0.4, so the second tween decides although the third has the
    // longest duration of its own.
    EXPECT_FLOAT_EQ(PopupAnimations::LongestDuration({tween(0, 0.3f), tween(0.2f, 0.25f), tween(0, 0.4f)}),
                    0.45f);
}

TEST(ClosePopupButton, ClosesItsPopupAndDoesNothingOnceThePopupIsGone) {
    engine::test::Harness h;
    Quenzibo::test::PopupRig rig;
    Quenzibo::Popup* popup = nullptr;
    h.BuildScene([&] {
        rig.AddManager();
        popup = rig.AddPopup("Exit", -1, {0, 0, 1280, 720});
        auto* button = Tumblewick::PopupSkin::RoundButton("CloseExit", popup->gameObject(), "icon_close",
                                                          engine::Color::Hex(0xFF6B6B), {0.5f, 0.5f});
        // The button handle is left unset, so Awake takes the Button on the same object.
        button->gameObject()->AddComponent<Tumblewick::ClosePopupButton>()->_popup = popup;
    });
    h.Step();
    popup->Open();
    h.Step();
    ASSERT_TRUE(h.Tap("CloseExit"));
    EXPECT_FALSE(popup->isOpen());

    popup->Open();
    h.Step();
    // Destroys the popup component only; its object and the button below it stay, so the button
    // can still be tapped.
    engine::Object::Destroy(popup);
    h.Step();
    ASSERT_TRUE(h.Tap("CloseExit"));  // the popup component is gone: nothing to close, nothing breaks
    // The one entry comes from the first tap. The second tap found an empty handle and called no
    // Close.
    EXPECT_EQ(h.log.Count("[Popup.Close]"), 1);
}

TEST(AnimatedPopupDuringATransition, IsPushedAtOnceButShowsOnlyOnceTheCoverHasGone) {
    engine::test::Harness h;
    Quenzibo::test::SceneRig scenes;
    Quenzibo::test::PopupRig popups;
    Tumblewick::SceneTransitioner* transitioner = nullptr;
    PopupSkin::Parts parts;
    AnimatedPopup* popup = nullptr;
    scenes.Start({"Start", "LoadingScene", "A"}, [&](Quenzibo::test::SceneRig& r) {
        transitioner =
            Tumblewick::BuildSceneTransitioner(GameObject::Create("SceneTransitioner", r.services));
        popups.AddManager();
        // The popup sits under the rig's services object, so it is still there after the change to
        // scene "A".
        parts = PopupSkin::Build("Gate", r.services, {600, 400}, engine::Color::Hex(0xE1F5FE));
        popup = PopupSkin::Attach<AnimatedPopup>(parts);
    });
    h.Step();

    transitioner->TransitionToScene("A");
    h.Step();
    popup->Open();
    EXPECT_EQ(popups.manager->openPopupCount(), 1) << "on the stack at once";
    bool seenDuringTransition = false;
    // The limit of 600 frames turns a transition that does not end into a failed assertion below
    // instead of an endless loop.
    for (int i = 0; i < 600 && transitioner->IsOnTransition(); ++i) {
        // Sampled before each step and accumulated, so a single frame with the popup visible is
        // enough to fail.
        seenDuringTransition |= popup->IsOpen() || parts.animations->_canvasGroup->alpha > 0;
        h.Step();
    }
    ASSERT_FALSE(transitioner->IsOnTransition());
    EXPECT_FALSE(seenDuringTransition) << "nothing of the popup shows while the cover is up";
    EXPECT_EQ(Quenzibo::test::SceneRig::Active(), "A");
    // The opening routine first has to notice that the transition is over, then wait for the end
    // of that frame before it sets alpha to 1.
    h.Step(2);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(parts.animations->_canvasGroup->alpha, 1);
}
