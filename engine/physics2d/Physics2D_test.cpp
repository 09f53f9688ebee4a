/*
 * Checks the trigger step and the scene queries against small scenes built in code. For triggers,
 * Box puts a Recorder beside its collider, the recorders append their notices to one shared trace,
 * and Frame empties that trace, steps the harness once and returns what the frame raised.
 * Comparing whole traces checks order and count as well as presence. The Triggers fixture installs
 * the physics step before its tests run, while the Queries fixture steps no frame and asks the
 * colliders directly.
 */
#include "engine/physics2d/Physics2D.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Rooms.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/ITriggerHandler2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;
using Trace = std::vector<std::string>;

namespace {
Trace trace;

// A null collider prints as "null", so a notice about a destroyed collider can be compared like
// the others.
std::string NameOf(Collider2D* c) {
    return c ? c->name() : "null";
}

struct Recorder : Component, ITriggerHandler2D {
    // Optional reaction, run after the enter is logged, so notices it causes or suppresses show up
    // later in the trace.
    std::function<void(Collider2D*)> onEnter;
    void OnTriggerEnter2D(Collider2D* o) override {
        trace.push_back(name() + ".enter(" + NameOf(o) + ")");
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay2D(Collider2D* o) override { trace.push_back(name() + ".stay(" + NameOf(o) + ")"); }
    void OnTriggerExit2D(Collider2D* o) override { trace.push_back(name() + ".exit(" + NameOf(o) + ")"); }
};

// The collider keeps its default size, one unit a side, so two boxes level with each other overlap
// up to a distance of 1. The order of Box calls is the creation order that the expected traces
// rely on.
GameObject* Box(const std::string& name, Vec2 at, bool trigger, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(at);
    go->AddComponent<BoxCollider2D>()->setIsTrigger(trigger);
    go->AddComponent<Recorder>();
    return go;
}

// Returns the same object so that it can wrap a Box call.
GameObject* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Kinematic) {
    go->AddComponent<Rigidbody2D>()->setBodyType(type);
    return go;
}

void MoveTo(GameObject* go, Vec2 at) {
    go->transform()->setLocalPosition(at);
}

// Runs a call from inside a frame's Update, after that frame's trigger step, as game code does.
struct Once : Component {
    std::function<void()> fn;
    void Update() override {
        // Emptying fn before the call makes it run once, and the local f keeps the callable alive
        // while it runs.
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

struct Triggers : ::testing::Test {
    test::Harness h;
    // Returns a copy, since the next call clears the shared trace.
    Trace Frame() {
        trace.clear();
        h.Step();
        return trace;
    }
    void SetUp() override {
        Engine::SetStep(FrameStep::Physics, &Physics2D::Step);
        trace.clear();
    }
};
}  // namespace

TEST_F(Triggers, EnterOnceThenStayEachFrameThenExit) {
    GameObject *zone = nullptr, *piece = nullptr;
    h.BuildScene([&] {
        zone = Box("Zone", {0, 0}, true);
        piece = Body(Box("Piece", {5, 0}, false));
    });
    EXPECT_EQ(Frame(), Trace{});
    // The boxes reach 0.5 from their centres, so centres 0.5 apart overlap, 1.0 apart share an
    // edge and 1.1 apart leave a gap.
    MoveTo(piece, {0.5f, 0});
    EXPECT_EQ(Frame(), (Trace{"Zone.enter(Piece)", "Piece.enter(Zone)"}));
    EXPECT_EQ(Frame(), (Trace{"Zone.stay(Piece)", "Piece.stay(Zone)"}));
    EXPECT_EQ(Frame(), (Trace{"Zone.stay(Piece)", "Piece.stay(Zone)"}));
    MoveTo(piece, {1.0f, 0});  // edges touching still count
    EXPECT_EQ(Frame(), (Trace{"Zone.stay(Piece)", "Piece.stay(Zone)"}));
    MoveTo(piece, {1.1f, 0});
    EXPECT_EQ(Frame(), (Trace{"Zone.exit(Piece)", "Piece.exit(Zone)"}));
    EXPECT_EQ(Frame(), Trace{});
}

TEST_F(Triggers, ExitsComeFirstThenPairsInCreationOrder) {
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    h.BuildScene([&] {
        c = Body(Box("C", {0, 0}, false));  // created first: every pair with C starts with C
        a = Box("A", {0, 0}, true);
        b = Box("B", {10, 0}, true);
    });
    EXPECT_EQ(Frame(), (Trace{"C.enter(A)", "A.enter(C)"}));
    // B enters and A leaves before the same step, which shows that the exit is raised first
    // although both pairs start with C.
    MoveTo(b, {0, 0});
    MoveTo(a, {-10, 0});
    EXPECT_EQ(Frame(), (Trace{"C.exit(A)", "A.exit(C)", "C.enter(B)", "B.enter(C)"}));
    // Enters and stays share one ordering: the new pair C-A comes before the old pair C-B because
    // A was created before B.
    MoveTo(a, {0, 0});
    // Two triggers without a moving body never pair, so A and B stay silent with each other.
    EXPECT_EQ(Frame(), (Trace{"C.enter(A)", "A.enter(C)", "C.stay(B)", "B.stay(C)"}));
}

TEST_F(Triggers, LeavingMidOverlapRaisesExitOnceAndNeverTouchesTheDead) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> leave;
        Trace exit;
    };
    // The object that leaves hears its own exit only while it is active and its collider still
    // exists. Disabling the collider or switching off the body keeps both, deactivating silences
    // the piece, and destroying either the object or just its collider also turns the argument
    // into null.
    const Case cases[] = {
        {"collider disabled",
         [](GameObject* go) { go->GetComponent<Collider2D>()->setEnabled(false); },
         {"Zone.exit(Piece)", "Piece.exit(Zone)"}},
        {"object deactivated", [](GameObject* go) { go->SetActive(false); }, {"Zone.exit(Piece)"}},
        {"object destroyed", [](GameObject* go) { Object::Destroy(go); }, {"Zone.exit(null)"}},
        {"collider destroyed",
         [](GameObject* go) { Object::Destroy(go->GetComponent<Collider2D>()); },
         {"Zone.exit(null)"}},
        {"body switched off",
         [](GameObject* go) { go->GetComponent<Rigidbody2D>()->setSimulated(false); },
         {"Zone.exit(Piece)", "Piece.exit(Zone)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* piece = nullptr;
        Once* once = nullptr;
        // Each case starts from a new scene, so its first frame has to report an enter again.
        h.BuildScene([&] {
            Box("Zone", {0, 0}, true);
            piece = Body(Box("Piece", {0, 0}, false));
            once = GameObject::Create("Script")->AddComponent<Once>();
        });
        EXPECT_EQ(Frame(), (Trace{"Zone.enter(Piece)", "Piece.enter(Zone)"}));
        // The call runs in Update, after the frame's trigger step, so that frame still reports a
        // stay and the exit comes one frame later. The captured references stay valid because the
        // next Frame call uses them up within this iteration.
        once->fn = [&] { c.leave(piece); };
        EXPECT_EQ(Frame(), (Trace{"Zone.stay(Piece)", "Piece.stay(Zone)"}));
        EXPECT_EQ(Frame(), c.exit);
        // A further frame proves the exit is not repeated.
        EXPECT_EQ(Frame(), Trace{});
    }
}

TEST_F(Triggers, ReenablingACollidersEntersAgain) {
    GameObject* piece = nullptr;
    h.BuildScene([&] {
        Box("Zone", {0, 0}, true);
        piece = Body(Box("Piece", {0, 0}, false));
    });
    Frame();
    piece->SetActive(false);
    // This frame lets a step see the piece inactive and end the pair; the overlap after
    // reactivation is then new and raises an enter, not a stay.
    Frame();
    piece->SetActive(true);
    EXPECT_EQ(Frame(), (Trace{"Zone.enter(Piece)", "Piece.enter(Zone)"}));
}

TEST_F(Triggers, AHandlerThatHidesTheOtherObjectStopsItsNotice) {
    GameObject* piece = nullptr;
    h.BuildScene([&] {
        auto* zone = Box("Zone", {0, 0}, true);
        piece = Body(Box("Piece", {0, 0}, false));
        // Zone was created first, so its handler runs before Piece is told. Deactivating Piece
        // there cancels the second half of the pair, and because Piece is also destroyed, the next
        // step gives Zone a null exit.
        zone->GetComponent<Recorder>()->onEnter = [](Collider2D* other) {
            other->gameObject()->SetActive(false);
            Object::Destroy(other->gameObject());
        };
    });
    EXPECT_EQ(Frame(), Trace{"Zone.enter(Piece)"});
    EXPECT_EQ(Frame(), Trace{"Zone.exit(null)"});
    EXPECT_EQ(Frame(), Trace{});
}

TEST_F(Triggers, PairsFollowTheBodyRules) {
    struct Case {
        const char* what;
        bool zoneTrigger;
        // Kept as int so that -1 can stand beside the enum values.
        int zoneBody, pieceBody;  // -1: none, else a RigidbodyType2D
        bool pairs;
    };
    const int none = -1, dyn = static_cast<int>(RigidbodyType2D::Dynamic),
              kin = static_cast<int>(RigidbodyType2D::Kinematic),
              stat = static_cast<int>(RigidbodyType2D::Static);
    const Case cases[] = {
        {"no body on either", true, none, none, false}, {"static body only", true, stat, none, false},
        {"kinematic piece", true, none, kin, true},     {"dynamic piece", true, none, dyn, true},
        {"body on the trigger", true, kin, none, true}, {"two kinematic bodies", true, kin, kin, true},
        {"no trigger at all", false, kin, dyn, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.BuildScene([&] {
            auto* zone = Box("Zone", {0, 0}, c.zoneTrigger);
            // Half a unit off on both axes, the boxes overlap in every case, so only the trigger
            // and body rules decide the result.
            auto* piece = Box("Piece", {0.5f, 0.5f}, false);
            if (c.zoneBody != none) Body(zone, static_cast<RigidbodyType2D>(c.zoneBody));
            if (c.pieceBody != none) Body(piece, static_cast<RigidbodyType2D>(c.pieceBody));
        });
        EXPECT_EQ(!Frame().empty(), c.pairs);
    }
}

// All three boxes overlap. Finger and Thumb share Hand's body and do not pair, and Thumb with Cup
// has no trigger, which leaves Finger with Cup. Hand has no collider of its own but hears the
// notice after Finger, through its body, while Cup is told once.
TEST_F(Triggers, CollidersOfOneBodyNeverPairAndTheBodysObjectHearsItsChildren) {
    h.BuildScene([] {
        auto* hand = Body(GameObject::Create("Hand"));
        hand->AddComponent<Recorder>();
        Box("Finger", {0, 0}, true, hand);
        Box("Thumb", {0.2f, 0}, false, hand);
        Box("Cup", {0.5f, 0}, false);
    });
    EXPECT_EQ(Frame(), (Trace{"Finger.enter(Cup)", "Hand.enter(Cup)", "Cup.enter(Finger)"}));
}

TEST_F(Triggers, RegisteredRoomsRunTheTriggerStep) {
    // Clears the step installed by SetUp; otherwise the test would pass even if RegisterRooms
    // installed nothing.
    Engine::SetStep(FrameStep::Physics, nullptr);
    RegisterRooms();
    h.BuildScene([] {
        Box("Zone", {0, 0}, true);
        Body(Box("Piece", {0, 0}, false));
    });
    EXPECT_EQ(Frame(), (Trace{"Zone.enter(Piece)", "Piece.enter(Zone)"}));
}

namespace {
// Box covers -1 to 1 on both axes and Circle, a trigger, covers x from 0.5 to 1.5, so they share a
// strip. Hidden is large enough to be hit by every query here, so it would spoil the answers if
// inactive colliders counted.
struct Queries : ::testing::Test {
    test::Harness h;
    GameObject *box = nullptr, *circle = nullptr, *hidden = nullptr;
    void SetUp() override {
        h.BuildScene([this] {
            box = GameObject::Create("Box");
            box->AddComponent<BoxCollider2D>()->setSize({2, 2});
            circle = GameObject::Create("Circle");
            circle->transform()->setLocalPosition({1, 0});
            circle->AddComponent<CircleCollider2D>()->setIsTrigger(true);
            hidden = GameObject::Create("Hidden");
            hidden->AddComponent<BoxCollider2D>()->setSize({100, 100});
            hidden->SetActive(false);
        });
    }
};

std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
    std::vector<std::string> out;
    for (auto* c : list) out.push_back(c->name());
    return out;
}
}  // namespace

TEST_F(Queries, PointAndCircleQueriesAnswerSimulatedCollidersInCreationOrder) {
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0.6f, 0})), "Box");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.6f, 0})), (std::vector<std::string>{"Box", "Circle"}));
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({1.9f, 0})), "null");
    // Radius 1.6 around x = 2.5 reaches back to 0.9, past the box's edge at 1; radius 1.1 stops at
    // 1.4, which meets only the circle's edge at 1.5.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({2.5f, 0}, 1.6f)),
              (std::vector<std::string>{"Box", "Circle"}));
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({2.5f, 0}, 1.1f)), "Circle");
    box->GetComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.6f, 0})), std::vector<std::string>{"Circle"});
    // A disabled collider also answers false when asked directly, though the point is its centre.
    EXPECT_FALSE(box->GetComponent<Collider2D>()->OverlapPoint({0, 0}));
}

TEST_F(Queries, RaycastFindsTheNearestSurfaceWithItsNormal) {
    auto hit = Physics2D::Raycast({-5, 0.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Box");
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.point.x, -1, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    // From the right the circle's edge at 1.5 is met after 3.5 units, before the box's edge at 1,
    // so a limit of 3.4 finds nothing.
    hit = Physics2D::Raycast({5, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit.collider), "Circle");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 1, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({5, 0}, {-1, 0}, 3.4f));
    EXPECT_FALSE(Physics2D::Raycast({-5, 3}, {1, 0}));
    hit = Physics2D::Raycast({0, 0}, {0, 1}, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0);  // starting inside hits at once
}
