/*
 * Drives the event system with injected pointers and compares the order in which UI objects hear
 * about them. Recorder components append "Name.Event" strings to one shared list, so a single
 * comparison covers the receiver, the kind and the order of the events. A pointer is injected
 * first and takes effect in the harness step that follows, so expectations come after a step.
 * Tests clear the list in the middle when only the events of the next gesture matter. Hit order is
 * checked separately, through the names that a raycast returns.
 */
#include "engine/ui/EventSystem.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/RectMask2D.hpp"

using namespace engine;

namespace {
// Shared by the recorders of every object, which is what makes the order across objects visible.
// It outlives a single test, so SetUp empties it.
std::vector<std::string> events;

// Handles no drag events, so a press on a recorder alone has no drag target: it can move any
// distance without losing its press to a drag.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    void OnPointerDown(PointerEventData&) override { events.push_back(name() + ".Down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back(name() + ".Up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back(name() + ".Click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back(name() + ".Enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back(name() + ".Exit"); }
};

// Has no pointer handlers. Placed on a parent, it takes the drag while down, up and click stay
// with the child.
struct DragRecorder : Component,
                      IInitializePotentialDragHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IEndDragHandler,
                      IDropHandler {
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back(name() + ".Potential"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back(name() + ".BeginDrag"); }
    void OnDrag(PointerEventData&) override { events.push_back(name() + ".Drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back(name() + ".EndDrag"); }
    void OnDrop(PointerEventData&) override { events.push_back(name() + ".Drop"); }
};

struct EventSystemTest : ::testing::Test {
    test::Harness h;
    GameObject* canvas = nullptr;
    void SetUp() override {
        Screen::SetSize(800, 600);
        events.clear();
        canvas = test::MakeCanvas();
    }
    // The rectangle is relative to the parent, so {0, 0, 100, 100} inside a parent at {100, 100}
    // covers 100 to 200 on screen. Without a parent the box goes on the test's canvas.
    GameObject* Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
        GameObject* go = test::MakeRect(name, parent ? parent : canvas, r);
        go->AddComponent<Recorder>();
        return go;
    }
    // Down, Move and Up each take one whole step, so two calls in a row are seen as two frames and
    // not merged into one.
    void Down(Vec2 p, Input::Source s = Input::kScripted) {
        Input::InjectPointerDown(s, p);
        h.Step();
    }
    void Move(Vec2 p, Input::Source s = Input::kScripted) {
        Input::InjectPointerMove(s, p);
        h.Step();
    }
    void Up(Vec2 p, Input::Source s = Input::kScripted) {
        Input::InjectPointerUp(s, p);
        h.Step();
    }
    // Keeps the raycast's order, topmost first, so index 0 is the object that would receive the
    // press.
    std::vector<std::string> Hits(Vec2 p) const {
        std::vector<std::string> names;
        for (auto& r : EventSystem::current().RaycastAll(p)) names.push_back(r.gameObject->name());
        return names;
    }
};
using Events = std::vector<std::string>;
}  // namespace

TEST_F(EventSystemTest, ATapIsDownUpClickAndTheFingerLeavesOnRelease) {
    Box("A", {100, 100, 100, 100});
    h.Tap(150, 150);
    EXPECT_EQ(events, (Events{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
}

TEST_F(EventSystemTest, UpGoesToThePressTargetAndClickNeedsTheReleaseOverIt) {
    GameObject* a = Box("A", {100, 100, 100, 100});
    Box("B", {300, 100, 100, 100});
    struct Case {
        const char* what;
        Vec2 release;
        bool switchOffRaycast;
        Events expected;
    } cases[] = {
        {"released over the press", {150, 150}, false, {"A.Down", "A.Up", "A.Click"}},
        {"released elsewhere", {350, 150}, false, {"A.Down", "A.Up"}},
        {"raycast switched off while held", {150, 150}, true, {"A.Down", "A.Up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switch-off case leaves the flag false on the shared box; setting it here lets cases
        // stand in any order.
        a->GetComponent<Image>()->raycastTarget = true;
        events.clear();
        Down({150, 150});
        // Changed between press and release: the release then finds no A under the pointer, so the
        // click is lost, but the up still goes to the remembered press target.
        if (c.switchOffRaycast) a->GetComponent<Image>()->raycastTarget = false;
        Input::InjectPointerUp(Input::kScripted, c.release);
        h.Step();
        // Enter and exit vary with the release point and have their own test, so only down, up and
        // click are compared.
        std::erase_if(events,
                      [](const std::string& e) { return e.ends_with("Enter") || e.ends_with("Exit"); });
        EXPECT_EQ(events, c.expected);
    }
}

// P covers x 100 to 400, C 100 to 200 and B 500 to 600, so the pointer goes from the child to its
// parent and on to an unrelated box.
TEST_F(EventSystemTest, EnterAndExitFollowAHeldPointerExitFirst) {
    GameObject* parent = Box("P", {100, 100, 300, 100});
    Box("C", {0, 0, 100, 100}, parent);  // P's left third
    Box("B", {500, 100, 100, 100});
    Down({150, 150});
    // Enter reaches the hovered child first and then its ancestors, while the down stops at the
    // first handler, so P gets no down.
    EXPECT_EQ(events, (Events{"C.Enter", "P.Enter", "C.Down"}));
    events.clear();
    Move({250, 150});  // still inside P: only the child is left
    EXPECT_EQ(events, (Events{"C.Exit"}));
    events.clear();
    Move({550, 150});
    EXPECT_EQ(events, (Events{"P.Exit", "B.Enter"}));
    events.clear();
    Up({550, 150});
    // The up returns to C although the pointer is over B, and there is no click. It waits for the
    // release because nothing here handles drags.
    EXPECT_EQ(events, (Events{"C.Up", "B.Exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorWithAHandler) {
    GameObject* parent = Box("P", {100, 100, 200, 200});
    test::MakeRect("Plain", parent, {10, 10, 50, 50});
    // Lands on Plain, which covers 110 to 160 and has no handler. Press and release both resolve
    // to P, so P also gets the click.
    h.Tap(130, 130);
    EXPECT_EQ(events, (Events{"P.Enter", "P.Down", "P.Up", "P.Click", "P.Exit"}));
}

TEST_F(EventSystemTest, ADragStartsPastTheThresholdAndTakesTheClickFromTheButtonBelow) {
    GameObject* list = test::MakeRect("List", canvas, {100, 100, 400, 300});
    list->AddComponent<DragRecorder>();
    Box("Item", {0, 0, 100, 100}, list);
    Down({150, 150});
    EXPECT_EQ(events, (Events{"Item.Enter", "Item.Down", "List.Potential"}));
    events.clear();
    // 9 pixels from the press, under the default threshold of 10. The next move makes it 11 and
    // starts the drag.
    Move({159, 150});
    EXPECT_TRUE(events.empty()) << events.front();
    Move({161, 150});
    // Item gets its up between the begin and the first drag event, in the same step. It is no
    // longer pressed afterwards, so the release brings it no click.
    EXPECT_EQ(events, (Events{"List.BeginDrag", "Item.Up", "List.Drag"}));
    events.clear();
    Up({161, 150});
    // List is both the drop target under the pointer and the dragged object; the drop is sent
    // before the end of the drag.
    EXPECT_EQ(events, (Events{"List.Drop", "List.EndDrag", "Item.Exit"}));

    events.clear();
    EventSystem::current().pixelDragThreshold = 30;
    Down({150, 150});
    // 20 pixels stay under the raised threshold, so no drag begins and the release over Item still
    // counts as a click.
    Move({170, 150});
    Up({150, 150});
    EXPECT_EQ(events,
              (Events{"Item.Enter", "Item.Down", "List.Potential", "Item.Up", "Item.Click", "Item.Exit"}));
}

TEST_F(EventSystemTest, HitsAreOrderedByCanvasSortingThenLaterSiblingsOnTop) {
    Box("Under", {0, 0, 400, 400});
    Box("Over", {100, 100, 100, 100});
    GameObject* high = test::MakeCanvas("High", 3);
    Box("HighBox", {150, 150, 100, 100}, high);
    GameObject* low = test::MakeCanvas("Low", -2);
    Box("LowBox", {0, 0, 800, 600}, low);
    // The point lies in all four boxes. The canvas orders 3 and -2 put High above and Low below
    // the test's own canvas; sibling order decides only between Under and Over.
    EXPECT_EQ(Hits({160, 160}), (Events{"HighBox", "Over", "Under", "LowBox"}));
    RectTransform::Of(canvas->FindChild("Under"))->SetAsLastSibling();
    EXPECT_EQ(Hits({160, 160}), (Events{"HighBox", "Under", "Over", "LowBox"}));
    // Now below Low's -2, so the whole canvas drops to the end.
    high->GetComponent<Canvas>()->sortingOrder = -5;
    EXPECT_EQ(Hits({160, 160}), (Events{"Under", "Over", "LowBox", "HighBox"}));
    h.Tap(160, 160);
    EXPECT_EQ(events, (Events{"Under.Enter", "Under.Down", "Under.Up", "Under.Click", "Under.Exit"}));
}

TEST_F(EventSystemTest, RotatedAndScaledRectanglesAreHitWhereTheyAre) {
    GameObject* diamond = Box("Diamond", {300, 200, 100, 100});
    auto* rt = RectTransform::Of(diamond);
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({350, 250});
    rt->setLocalEulerZ(45);
    // The side becomes 200, so the half diagonal is 100 × √2. A point is inside while |dx| + |dy|
    // stays below about 141: 130 + 0 is, 80 + 80 is not.
    rt->setLocalScale({2, 2, 1});  // a diamond reaching ~141 px from its centre
    EXPECT_EQ(Hits({350 + 130, 250}), (Events{"Diamond"}));
    EXPECT_TRUE(Hits({350 + 80, 250 + 80}).empty());  // inside the upright square, outside the diamond
}

TEST_F(EventSystemTest, CanvasGroupsAndRectMasksFilterHits) {
    Box("Floor", {0, 0, 800, 600});
    GameObject* panel = test::MakeRect("Panel", canvas, {100, 100, 200, 200}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    Box("InPanel", {0, 0, 200, 200}, panel);
    GameObject* keep = test::MakeRect("Keep", panel, {0, 0, 50, 50}, false);
    Box("Kept", {0, 0, 50, 50}, keep);
    EXPECT_EQ(Hits({110, 110})[0], "Kept");

    group->blocksRaycasts = false;
    EXPECT_EQ(Hits({110, 110}), (Events{"Floor"}));
    auto* own = keep->AddComponent<CanvasGroup>();
    // Cuts Keep off from the panel's blocking group, so Kept is hit again while InPanel, still
    // under that group, is not.
    own->ignoreParentGroups = true;
    EXPECT_EQ(Hits({110, 110}), (Events{"Kept", "Floor"}));
    // A disabled group no longer filters. The point 200, 200 lies outside Keep, so InPanel is the
    // top hit.
    group->setEnabled(false);
    EXPECT_EQ(Hits({200, 200}), (Events{"InPanel", "Floor"}));

    // The mask clips hits to the panel, 100 to 300 on both axes. Sticking runs from x 250 to 450,
    // so 270 hits it and 350 falls through to Floor.
    panel->AddComponent<RectMask2D>();
    GameObject* sticking = Box("Sticking", {150, 0, 200, 50}, panel);  // half outside the panel
    EXPECT_EQ(Hits({270, 110})[0], "Sticking");
    EXPECT_EQ(Hits({350, 110}), (Events{"Floor"}));
    sticking->SetActive(false);
    EXPECT_EQ(Hits({270, 110})[0], "InPanel");
}

TEST_F(EventSystemTest, EachFingerIsAPointerUnlessMultiTouchIsOff) {
    Box("A", {100, 100, 100, 100});
    Box("B", {300, 100, 100, 100});
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi);
        Screen::SetMultiTouchEnabled(multi);
        events.clear();
        Down({150, 150}, 1);
        Down({350, 150}, 2);
        // Id 1 means the second finger, not source 1: with multi-touch off, the finger from source
        // 1 still clicks A, yet pointer 1 is over nothing.
        EXPECT_EQ(EventSystem::current().IsPointerOverGameObject(1), multi);
        Up({150, 150}, 1);
        Up({350, 150}, 2);
        std::erase_if(events, [](const std::string& e) { return !e.ends_with("Click"); });
        EXPECT_EQ(events, (multi ? Events{"A.Click", "B.Click"} : Events{"A.Click"}));
    }
}

TEST_F(EventSystemTest, PointerStateCanBePolledAndSwitchingOffLetsGoWithoutAClick) {
    GameObject* a = Box("A", {100, 100, 100, 100});
    Down({150, 150});
    Move({160, 155});
    const PointerEventData* data = EventSystem::current().GetPointerData(0);
    ASSERT_NE(data, nullptr);
    // The press position stays where the finger went down, while the current position follows the
    // move.
    EXPECT_EQ(data->pressPosition, (Vec2{150, 150}));
    EXPECT_EQ(data->position, (Vec2{160, 155}));
    EXPECT_EQ(data->pointerPress, a);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::current().anyPointerPressed());

    events.clear();
    EventSystem::current().setEnabled(false);
    // setEnabled only stores the flag; held pointers are let go in the next input step.
    h.Step();
    EXPECT_EQ(events, (Events{"A.Up", "A.Exit"}));
    // The finger was already let go, so its real release adds no event and the count stays at two.
    Up({150, 150});
    EXPECT_FALSE(EventSystem::current().anyPointerPressed());
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(EventSystemTest, TheHarnessTapsNamedObjectsAndPressesBack) {
    Box("Play", {500, 400, 80, 40});
    EXPECT_TRUE(h.Tap("Play"));
    // Index 3 follows enter, down and up.
    EXPECT_EQ(events[3], "Play.Click");
    int backs = 0;
    struct BackListener : Component {
        int* count = nullptr;
        void Update() override { *count += Input::GetKeyDown(KeyCode::Escape); }
    };
    // Update dereferences the counter, so it has to be set before the next step runs.
    GameObject::Create("Listener")->AddComponent<BackListener>()->count = &backs;
    h.Step();
    h.PressBack();
    EXPECT_EQ(backs, 1);
    // The failed tap reports a test failure of its own; the macro absorbs it and passes only if
    // the message contains this text.
    EXPECT_NONFATAL_FAILURE(h.Tap("Missing"), "no active object named 'Missing'");
}
