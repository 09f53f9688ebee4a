/*
 * Drives real popups through a PopupManager and checks drawing order, input, queueing, closing,
 * screen events, scene changes and the quit confirmation. PopupRig creates the manager and the
 * popups and keeps a journal of what they did; most tests compare that journal, since the order of
 * open and close actions is part of the behaviour. Tests that need other popups or scenes build
 * their own instead of calling Build. The expected orders rest on a first popup at 1000 and a step
 * of 100.
 */
#include "services/popups/PopupManager.hpp"

#include <gtest/gtest.h>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/popups/ExitPanel.hpp"
#include "services/popups/Popup.hpp"
#include "services/testing/PopupRig.hpp"

using namespace Quenzibo;
using Quenzibo::test::PopupRig;
using Strings = std::vector<std::string>;

namespace {
// Three popups side by side, so that a tap can be aimed at one panel without touching the others.
struct PopupStack : ::testing::Test {
    engine::test::Harness h;
    PopupRig rig;
    Popup *a = nullptr, *b = nullptr, *c = nullptr;

    // The arguments are the waiting priorities of the three; the default of -1 makes a popup go
    // straight onto the stack.
    void Build(int pa = -1, int pb = -1, int pc = -1) {
        h.BuildScene([&] {
            rig.AddManager();
            a = rig.AddPopup("A", pa, {0, 0, 100, 100});
            b = rig.AddPopup("B", pb, {200, 0, 100, 100});
            c = rig.AddPopup("C", pc, {400, 0, 100, 100});
        });
        h.Step();
    }
};
}  // namespace

// Covers both halves of stacking: the numbers given to canvases and background, and where taps
// land as a result.
TEST_F(PopupStack, EachPopupDrawsOneStepAboveTheLastWithTheBackgroundRightUnderTheTop) {
    Build();
    a->Open();
    b->Open();
    c->Open();
    EXPECT_EQ(PopupRig::Order(a), 1000);
    EXPECT_EQ(PopupRig::Order(b), 1100);
    EXPECT_EQ(PopupRig::Order(c), 1200);
    EXPECT_EQ(rig.BackgroundOrder(), 1199);
    EXPECT_EQ(rig.manager->openPopupCount(), 3);
    EXPECT_FALSE(PopupRig::TakesInput(a));
    EXPECT_FALSE(PopupRig::TakesInput(b));
    EXPECT_TRUE(PopupRig::TakesInput(c));
    EXPECT_TRUE(c->IsOnTop());
    EXPECT_EQ(rig.journal,
              (Strings{"background open", "A open", "A OnOpen", "B open", "B OnOpen", "C open", "C OnOpen"}))
        << "the background opens with the first popup only";
    EXPECT_TRUE(h.log.Contains("[PopupManager.Push] C order: 1200; Background order: 1199; stack count = 3"));

    // Only the top popup answers a tap; a tap on a lower popup's panel lands on the background, which
    // closes the top one.
    h.Tap("APanel");
    // The lowest popup was tapped, yet the top one closed: the background at 1199 lies above the
    // panel at 1000 and took the tap.
    EXPECT_FALSE(c->isOpen());
    EXPECT_TRUE(b->IsOnTop());
    EXPECT_EQ(rig.BackgroundOrder(), 1099);
    EXPECT_TRUE(PopupRig::TakesInput(b));
    // The background is now at 1099, under this popup at 1100, so the tap reaches the panel and
    // closes nothing.
    h.Tap("BPanel");
    EXPECT_EQ(rig.journal.back(), "B tap");
    EXPECT_TRUE(b->isOpen());
}

// Closing out of order only marks the popup. Its entry stays on the stack, which is why the count
// remains 3 until the one above goes.
TEST_F(PopupStack, ClosingAMiddlePopupWaitsUntilItComesToTheTop) {
    Build();
    a->Open();
    b->Open();
    c->Open();
    rig.journal.clear();
    b->Close();
    EXPECT_TRUE(h.log.Contains("[PopupManager.Pop] WARNING: trying to remove popup not on top of stack"));
    EXPECT_TRUE(h.log.Contains("[Popup] WARNING: trying to close but not in top of the popup stack"));
    EXPECT_TRUE(rig.journal.empty()) << "nothing visible happens yet";
    // No longer open although it is still on the stack: closing() tells this state from a finished
    // close.
    EXPECT_FALSE(b->isOpen());
    EXPECT_TRUE(b->closing());
    EXPECT_EQ(rig.manager->openPopupCount(), 3);

    bool onTopAtItsClose = false;
    int countAtItsClose = 0;
    // Records the state from inside the handler, because by the time the outer Close returns the
    // popup is off the stack.
    b->OnClose.Add([&] {
        onTopAtItsClose = b->IsOnTop();
        countAtItsClose = rig.manager->openPopupCount();
    });
    c->Close();
    EXPECT_EQ(rig.journal, (Strings{"B close", "B OnClose", "C close", "C OnClose"}))
        << "the middle one's close runs within the top one's pop, before the top one's own";
    EXPECT_TRUE(onTopAtItsClose) << "its close actions run before it comes off the stack";
    EXPECT_EQ(countAtItsClose, 2);
    EXPECT_FALSE(b->closing());
    EXPECT_TRUE(a->IsOnTop());
    EXPECT_TRUE(PopupRig::TakesInput(a));
    // Two popups came off in one call, so the background dropped from 1199 to 1099 and then to
    // 999, right under the one left at 1000.
    EXPECT_EQ(rig.BackgroundOrder(), 999);
    a->Close();
    EXPECT_EQ(rig.journal.back(), "A OnClose");
    EXPECT_EQ(rig.manager->openPopupCount(), 0);
    EXPECT_TRUE(h.log.Contains("[PopupManager.Pop] Background closed"));
    EXPECT_FALSE(rig.background->activeSelf());
}

// The lower priority is opened first on purpose: a queue that kept arrival order would show the 2
// before the 5.
TEST_F(PopupStack, WaitingPopupsOpenByPriorityAndOneWaitsPerPriority) {
    Popup* secondFive = nullptr;
    h.BuildScene([&] {
        rig.AddManager();
        a = rig.AddPopup("A");
        b = rig.AddPopup("Five", 5);
        c = rig.AddPopup("Two", 2);
        secondFive = rig.AddPopup("OtherFive", 5);
    });
    h.Step();
    a->Open();
    c->Open();
    b->Open();
    EXPECT_TRUE(c->isOpen()) << "a waiting popup counts as open";
    EXPECT_EQ(rig.manager->enqueuedPopupCount(), 2);
    EXPECT_EQ(rig.manager->openPopupCount(), 1);

    // Same priority as one already waiting, so Push refuses it and Open takes the open flag back.
    secondFive->Open();
    EXPECT_FALSE(secondFive->isOpen()) << "refused, so it is not left open without ever showing";
    EXPECT_EQ(rig.manager->enqueuedPopupCount(), 2);
    EXPECT_TRUE(h.log.Contains("OtherFive not queued: Five already waits with priority 5"));

    a->Close();
    EXPECT_TRUE(b->IsOnTop()) << "the 5 before the 2";
    // The stack was empty again when it was placed, so it gets the first slot and not 1100.
    EXPECT_EQ(PopupRig::Order(b), 1000);
    EXPECT_EQ(rig.BackgroundOrder(), 999);
    // Closing the last popup ran the background's close list, and placing the waiting one ran the
    // open list after it, all inside one Close call.
    EXPECT_TRUE(rig.background->activeSelf());
    b->Close();
    EXPECT_TRUE(c->IsOnTop());
    c->Close();
    EXPECT_EQ(rig.manager->openPopupCount(), 0);
    EXPECT_EQ(std::count(rig.journal.begin(), rig.journal.end(), "OtherFive open"), 0);

    // Nothing is on the stack now, so the priority is not looked at and the popup shows at once.
    secondFive->Open();
    EXPECT_TRUE(secondFive->IsOnTop()) << "a refused popup can be opened again later";
}

// Zero is the boundary value: it counts as a waiting priority, unlike the negative default.
TEST_F(PopupStack, PriorityZeroWaitsOnlyWhileAnotherPopupIsShown) {
    Build(0, 0);
    a->Open();
    EXPECT_TRUE(a->IsOnTop()) << "an empty stack shows it at once";
    b->Open();
    EXPECT_TRUE(rig.manager->IsWaiting(b));
    a->Close();
    EXPECT_TRUE(b->IsOnTop());
}

// A popup closed before its turn must leave the queue, or the next close would bring up a window
// that its owner has already given up.
TEST_F(PopupStack, APopupClosedWhileItWaitsLeavesTheQueueAndNeverBlocksTheGame) {
    Build(-1, 3);
    a->Open();
    b->Open();
    rig.journal.clear();
    b->Close();
    EXPECT_EQ(rig.journal, (Strings{"B OnClose"})) << "no close animation: it was never shown";
    EXPECT_EQ(rig.manager->enqueuedPopupCount(), 0);
    a->Close();
    EXPECT_EQ(rig.manager->openPopupCount(), 0) << "it does not show now that its turn would have come";
    EXPECT_FALSE(rig.background->activeSelf());
    // The background closes before the popup's own animation, because Pop runs first and the close
    // actions follow once it has returned.
    EXPECT_EQ(rig.journal, (Strings{"B OnClose", "background close", "A close", "A OnClose"}));
}

// Both ways of closing share one path in the manager, so one flag on the top popup has to hold
// back both.
TEST_F(PopupStack, TheBackKeyAndABackgroundTapCloseTheTopPopupOnlyWhenItAllowsIt) {
    Build();
    a->Open();
    b->Open();
    b->SetCanCloseWithBackButton(false);
    h.PressBack();
    // This point lies outside the three popup rectangles, so the tap lands on the background.
    h.Tap(700, 600);
    EXPECT_TRUE(b->IsOnTop());
    b->SetCanCloseWithBackButton(true);
    h.PressBack();
    EXPECT_TRUE(a->IsOnTop());
    h.Tap(700, 600);
    EXPECT_EQ(rig.manager->openPopupCount(), 0);
}

// An event is due twice for the same popup: when it is pushed, and again when the one above it
// closes.
TEST_F(PopupStack, ScreenEventsGoOutWhenAPopupIsPushedAndWhenItIsTheTopAgain) {
    sdk::Platform::Start(sdk::test::TestProfile("{}"));
    h.BuildScene([&] {
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>()->sendFirebase = false;
        rig.AddManager();
        a = rig.AddPopup("A");
        b = rig.AddPopup("B");
    });
    // Set before any popup opens, since an empty event name sends nothing.
    rig.manager->screenEventName = "screen_view";
    rig.manager->screenParameterName = "screen";
    a->_screenName = "parents";
    h.Step();
    a->Open();
    b->Open();  // no screen name: no event
    b->Close();
    int sent = 0;
    for (auto& e : sdk::test::Recorded(sdk::Attribution::kEventsFile)) {
        ASSERT_EQ(e["name"], "screen_view");
        EXPECT_EQ(e["parameters"]["screen"], "parents");
        ++sent;
    }
    // One for opening the first popup and one for its return to the top; the unnamed popup adds
    // none.
    EXPECT_EQ(sent, 2);
}

// The popup that goes away lies between two that survive, so the test catches both a lost order
// and a gap left in the drawing orders.
TEST(PopupScenes, SurvivingPopupsKeepTheirOrderAfterASceneChange) {
    engine::test::Harness h;
    PopupRig rig;
    Popup *bottom = nullptr, *top = nullptr, *scenePopup = nullptr;
    engine::SceneManager::SetBuildList({{"One",
                                         [&] {
                                             rig.AddManager();
                                             bottom = rig.AddPopup("Bottom");
                                             top = rig.AddPopup("Top");
                                             // Kept across the load, unlike the third popup, which
                                             // belongs to the scene and is destroyed with it.
                                             engine::GameObject::DontDestroyOnLoad(bottom->gameObject());
                                             engine::GameObject::DontDestroyOnLoad(top->gameObject());
                                             scenePopup = rig.AddPopup("Scene");
                                         }},
                                        {"Two", [] {}}});
    engine::SceneManager::LoadScene("One");
    h.Step();
    bottom->Open();
    // Opened second, so the stack is 1000, 1100, 1200 with the scene's popup in the middle.
    scenePopup->Open();
    top->Open();
    engine::SceneManager::LoadScene("Two");
    h.Step();
    EXPECT_EQ(rig.manager->openPopupCount(), 2);
    EXPECT_TRUE(top->IsOnTop()) << "the former top stays the top";
    EXPECT_EQ(PopupRig::Order(bottom), 1000);
    // Moved down from 1200. Had it stayed there, the next push would compute 1000 + 2 * 100 and
    // draw at the same order.
    EXPECT_EQ(PopupRig::Order(top), 1100);
    EXPECT_EQ(rig.BackgroundOrder(), 1099);
    EXPECT_TRUE(PopupRig::TakesInput(top));
    EXPECT_FALSE(PopupRig::TakesInput(bottom));
    EXPECT_TRUE(h.log.Contains("[PopupManager.RemoveNullPopupsOnStack] Background order: 1099"));
    top->Close();
    EXPECT_TRUE(bottom->IsOnTop());
    bottom->Close();
    EXPECT_EQ(rig.manager->openPopupCount(), 0);
}

// The shown popup is destroyed rather than closed, so no Pop runs to start the waiting one; the
// scene change has to do it.
TEST(PopupScenes, AWaitingSurvivorShowsOnceTheSceneTookEveryShownPopupAway) {
    engine::test::Harness h;
    PopupRig rig;
    Popup *shown = nullptr, *waiting = nullptr;
    engine::SceneManager::SetBuildList({{"One",
                                         [&] {
                                             rig.AddManager();
                                             shown = rig.AddPopup("Shown");
                                             waiting = rig.AddPopup("Waiting", 1);
                                             engine::GameObject::DontDestroyOnLoad(waiting->gameObject());
                                         }},
                                        {"Two", [] {}}});
    engine::SceneManager::LoadScene("One");
    h.Step();
    shown->Open();
    waiting->Open();
    engine::SceneManager::LoadScene("Two");
    // Checked without stepping a frame: the waiting popup is placed during the load itself.
    EXPECT_TRUE(waiting->IsOnTop());
    EXPECT_EQ(PopupRig::Order(waiting), 1000);
}

// Follows one chain of back presses, where each press depends on whether a popup was shown in the
// frame before.
TEST(ExitPanelTest, TheBackKeyAsksBeforeQuittingButNotWhenItClosesAPopup) {
    engine::test::Harness h;
    PopupRig rig;
    Popup *other = nullptr, *confirm = nullptr;
    ExitPanel* panel = nullptr;
    h.BuildScene([&] {
        // Made before the manager, the confirmation still looks at the back key after it.
        panel = engine::GameObject::Create("ExitPanel")->AddComponent<ExitPanel>();
        rig.AddManager();
        other = rig.AddPopup("Other");
        confirm = rig.AddPopup("Confirm", -1, {0, 0, 300, 300});
        auto* yes =
            engine::CreateUIObject("Yes", confirm->gameObject()->FindChild("ConfirmPanel"), {100, 100});
        yes->AddComponent<engine::Image>();
        panel->_popup = confirm;
        panel->exitButton = yes->AddComponent<engine::Button>();
    });
    // The panel starts out assuming a popup was shown, so it needs an update with an empty stack
    // before a press can count.
    h.Step(2);
    other->Open();
    // Lets the panel record that a popup is shown; the next press is judged by that record.
    h.Step();
    h.PressBack();
    EXPECT_FALSE(other->isOpen());
    EXPECT_FALSE(confirm->isOpen()) << "the press that closed a popup does not ask to quit";

    h.PressBack();
    EXPECT_TRUE(confirm->IsOnTop());
    h.PressBack();
    EXPECT_FALSE(confirm->isOpen()) << "a back press on the confirmation closes it without reopening it";

    // The stack was empty at the end of the last frame, so this press asks again instead of being
    // swallowed.
    h.PressBack();
    ASSERT_TRUE(confirm->isOpen());
    EXPECT_FALSE(engine::Application::quitRequested());
    h.Tap("Yes");
    EXPECT_TRUE(engine::Application::quitRequested());
}

namespace {
// A popup that forgets who listened to it, as a subclass may.
struct ForgetfulPopup : Popup {
    // The two removal methods are protected, so only a subclass can reach them.
    void Forget() {
        RemoveOnOpenActions();
        RemoveOnCloseActions();
    }
};
}  // namespace

// Checks two small hooks: dropping listeners from a subclass, and the static functions meant as
// targets for the background's animation lists.
TEST_F(PopupStack, ASubclassDropsItsListenersAndTheBackgroundCanDriveAnAnimatorFlag) {
    ForgetfulPopup* popup = nullptr;
    engine::Animator* animator = nullptr;
    h.BuildScene([&] {
        rig.AddManager();
        auto* go = engine::GameObject::Create("Forgetful");
        // No canvas or input receiver is set on this popup; the setters the manager calls skip an
        // empty handle.
        popup = go->AddComponent<ForgetfulPopup>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddBool("open");
        controller->AddState("Idle");
        animator = go->AddComponent<engine::Animator>();
        animator->setController(controller);
    });
    h.Step();
    int heard = 0;
    popup->OnOpen.Add([&] { ++heard; });
    popup->OnClose.Add([&] { ++heard; });
    // Comes after both listeners were added and before the first Open, so a count other than 0
    // means that a list was not cleared.
    popup->Forget();
    popup->Open();
    popup->Close();
    EXPECT_EQ(heard, 0);

    PopupManager::SetOpenAnimatorBoolToTrue(animator);
    EXPECT_TRUE(animator->GetBool("open"));
    PopupManager::SetOpenAnimatorBoolToFalse(animator);
    EXPECT_FALSE(animator->GetBool("open"));
    // A missing animator has to leave a message in the log.
    PopupManager::SetOpenAnimatorBoolToTrue(nullptr);
    EXPECT_TRUE(h.log.Contains("[PopupManager.SetOpenAnimatorBool] No animator"));
}
