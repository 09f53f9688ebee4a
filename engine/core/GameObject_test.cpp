/*
 * Checks the order in which components get their lifecycle calls, and how objects, handles, events
 * and transforms behave as objects come and go. The test components append "tag.Method" to one
 * shared trace, which the fixture empties before each test. Most tests build a scene through the
 * harness, step whole frames and then compare the trace with the exact sequence expected, so an
 * extra call fails a test as surely as a missing one.
 */
#include "engine/core/GameObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/Harness.hpp"

using namespace engine;

namespace {
// At namespace scope so that component methods and lambdas without captures can reach it. It
// outlives each test's harness, so whatever a harness adds while it is torn down is dropped by the
// next SetUp.
std::vector<std::string> trace;

// The order is a template argument because kExecutionOrder is a constant of the type: components
// that need different orders must be different types.
template <int Order>
struct Step : Component {
    static constexpr int kExecutionOrder = Order;
    std::string tag;
    void Awake() override { trace.push_back(tag + ".Awake"); }
    void OnEnable() override { trace.push_back(tag + ".OnEnable"); }
    void Start() override { trace.push_back(tag + ".Start"); }
    void Update() override { trace.push_back(tag + ".Update"); }
    void OnDisable() override { trace.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(tag + ".OnDestroy"); }
};

// The tag is set once AddComponent has returned. A callback run inside AddComponent would be
// traced with an empty tag, as ".Awake", so the names expected below also show that the creation
// steps run later.
template <class T>
T* Add(GameObject* go, const std::string& tag) {
    auto* c = go->AddComponent<T>();
    c->tag = tag;
    return c;
}

struct Lifecycle : ::testing::Test {
    test::Harness h;
    void SetUp() override { trace.clear(); }
};
}  // namespace

// Lower orders go first, across objects: added as 0, -500, -10000, -1000, the components run as
// -10000, -1000, -500, 0. Awake and OnEnable come as a pair for each component, while in the frame
// every Start precedes the first Update.
TEST_F(Lifecycle, ExecutionOrderAppliesToCreationAndPerFrameSteps) {
    h.BuildScene([] {
        auto* go = GameObject::Create("a");
        Add<Step<0>>(go, "plain");
        Add<Step<-500>>(go, "network");
        Add<Step<-10000>>(GameObject::Create("b"), "build");
        Add<Step<-1000>>(GameObject::Create("c"), "instancer");
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"build.Awake", "build.OnEnable", "instancer.Awake",
                                               "instancer.OnEnable", "network.Awake", "network.OnEnable",
                                               "plain.Awake", "plain.OnEnable"}));
    // Drops the creation steps, so the next comparison covers one frame alone.
    trace.clear();
    h.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"build.Start", "instancer.Start", "network.Start",
                                               "plain.Start", "build.Update", "instancer.Update",
                                               "network.Update", "plain.Update"}));
}

// No scene build or frame step happens here, so the trace can only be filled by Instantiate
// itself. The child's component (-1000) precedes its parent's (0), though it is created later and
// sits deeper.
TEST_F(Lifecycle, InstantiateRunsTheCopysCreationStepsBeforeReturning) {
    ObjectTemplate tmpl{"Service", [](GameObject* parent) {
                            auto* go = GameObject::Create("Service", parent);
                            Add<Step<0>>(go, "late");
                            Add<Step<-1000>>(GameObject::Create("Child", go), "early");
                            return go;
                        }};
    GameObject* copy = GameObject::Instantiate(tmpl);
    EXPECT_EQ(copy->name(), "Service(Clone)");
    EXPECT_EQ(trace,
              (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectsAwakeOnFirstActivation) {
    GameObject* go = nullptr;
    h.BuildScene([&] {
        go = GameObject::Create("hidden");
        Add<Step<0>>(go, "x");
        // Switched off while the scene is still being built, before any creation step has run,
        // which is why the trace stays empty.
        go->SetActive(false);
    });
    EXPECT_TRUE(trace.empty());
    // Both calls are made inside SetActive, with no frame stepped between it and the comparison.
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(trace.back(), "x.OnDisable");
}

TEST_F(Lifecycle, EveryComponentGetsItsLaunchNoticeAsItStarts) {
    // OnApplicationPause(false) serves as the launch notice, and it must reach a component just
    // before its Start.
    struct Paused : Component {
        void OnApplicationPause(bool paused) override { trace.push_back(paused ? "pause" : "launch"); }
        void Start() override { trace.push_back("Start"); }
    };
    h.BuildScene([] { GameObject::Create("early")->AddComponent<Paused>(); });
    h.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"launch", "Start"}));
    GameObject::Create("late")->AddComponent<Paused>();  // made later in the run: its own notice
    // Two frames, so a notice or a Start given again in the second one would show up as a further
    // entry.
    h.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"launch", "Start", "launch", "Start"}));
}

TEST_F(Lifecycle, ADestroyedObjectReadsAsGoneFromEveryHandle) {
    GameObject* go = GameObject::Create("doomed");
    auto* step = Add<Step<0>>(go, "d");
    // Only the parent is passed to Destroy; the child is there to show that its components get
    // OnDestroy too.
    Add<Step<0>>(GameObject::Create("child", go), "c");
    Handle<GameObject> goHandle = go;
    Handle<Step<0>> compHandle = step;
    // Made from another handle and typed as the base class, it must still read as gone together
    // with the component.
    Handle<Component> baseHandle = compHandle;
    Object::Destroy(go);
    EXPECT_TRUE(goHandle);  // gone only at the end of the frame
    h.Step();
    EXPECT_FALSE(goHandle);
    EXPECT_FALSE(compHandle);
    EXPECT_FALSE(baseHandle);
    EXPECT_EQ(compHandle.get(), nullptr);
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "c.OnDestroy"), trace.end());
}

TEST_F(Lifecycle, EventsSkipDestroyedSubscribersAndRemoveMemberFunctions) {
    struct Listener : Component {
        int hits = 0;
        void On(int v) { hits += v; }
    };
    Event<int> event;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    // A handle beside the raw pointer: b may be used only until the frame in which its object is
    // destroyed ends.
    Handle<Listener> bh = b;
    event.Add(a, &Listener::On);
    event.Add(b, &Listener::On);
    event.Invoke(1);
    event.Remove(a, &Listener::On);
    event.Invoke(10);
    // a heard only the first call (1); b, still subscribed, heard both (1 + 10 = 11).
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(bh->hits, 11);
    Object::Destroy(b->gameObject());
    h.Step();
    event.Invoke(100);  // ASan proves no call reaches the freed listener
    int calls = 0;
    // Declared before the lambda, which captures it by reference and reads it only when invoked,
    // after Add's result has been stored.
    Subscription self = 0;
    self = event.Add([&](int) {
        ++calls;
        event.Remove(self);
    });
    // The subscriber removes itself while the event is calling it. The first Invoke must survive
    // that, and the second must find it gone, so calls stays at 1.
    event.Invoke(1);
    event.Invoke(1);
    EXPECT_EQ(calls, 1);
}

// The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
// parent's (10, 0), which gives (10, 2).
TEST_F(Lifecycle, TransformsComposeThroughParents) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    parent->transform()->setLocalPosition({10, 0});
    parent->transform()->setLocalEulerZ(90);
    parent->transform()->setLocalScale({2, 2, 1});
    child->transform()->setLocalPosition({1, 0});
    Vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    child->SetParent(nullptr);  // keeps its world position
    // Without a parent the local values are the world values, so the composed y of 2 and the angle
    // of 90 are now the child's own.
    EXPECT_NEAR(child->transform()->localPosition().y, 2, 1e-4);
    EXPECT_NEAR(child->transform()->eulerZ(), 90, 1e-4);
    EXPECT_EQ(parent->FindChild("c"), nullptr);
}

TEST_F(Lifecycle, KeptObjectsSurviveSceneReplacement) {
    GameObject* kept = nullptr;
    Handle<GameObject> dropped;
    h.BuildScene([&] {
        kept = GameObject::Create("kept");
        GameObject::DontDestroyOnLoad(kept);
        dropped = GameObject::Create("dropped");
    });
    // Lets survival be tested without touching kept, which would dangle if the object had been
    // destroyed.
    Handle<GameObject> keptHandle = kept;
    h.BuildScene([] {}, "Next");
    h.Step();
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(GameObject::Find("kept"), kept);
}
