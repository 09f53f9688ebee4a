/*
 * Runs the instancer inside scenes built on a test harness and checks which service objects exist
 * afterwards. Two small services and an ordinary scene component write to a shared trace from
 * their Awake, so the order of creation can be compared as text. The fixture clears the trace and
 * registers both templates before each test; Scene then builds and steps a scene, and Count looks
 * at the live roots that remain.
 */
#include "services/init/UniqueNamedObjectInstancer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/Harness.hpp"
#include "services/init/PersistentObject.hpp"
#include "services/init/Singleton.hpp"
#include "services/init/UniqueNamedObject.hpp"

using namespace Quenzibo;

namespace {
std::vector<std::string> trace;

struct Audio : Singleton<Audio> {
    void Awake() override {
        Singleton::Awake();
        trace.push_back("Audio.Awake");
    }
};
struct Texts : Singleton<Texts> {
    void Awake() override {
        Singleton::Awake();
        trace.push_back(std::string("Texts.Awake sees Audio: ") + (Audio::Instance() ? "yes" : "no"));
    }
};
struct SceneThing : engine::Component {
    void Awake() override {
        trace.push_back(std::string("SceneThing.Awake sees Texts: ") + (Texts::Instance() ? "yes" : "no"));
    }
};

template <class T>
void Register(const std::string& name) {
    // The marker lets a later instancer find the copy by its name, and the first test expects the
    // copy in the persistent scene, hence PersistentObject.
    engine::Resources::RegisterTemplate({name, [name](engine::GameObject* parent) {
                                             auto* go = engine::GameObject::Create(name, parent);
                                             go->AddComponent<UniqueNamedObject>();
                                             go->AddComponent<PersistentObject>();
                                             go->AddComponent<T>();
                                             return go;
                                         }});
}

// Looks at roots only, so a service placed under a parent would not be counted.
int Count(const std::string& name) {
    int n = 0;
    for (auto* scene : engine::World::Get().loadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            if (root->name() == name && root->IsAlive()) ++n;
    return n;
}

struct InstancerTest : ::testing::Test {
    engine::test::Harness h;
    void SetUp() override {
        trace.clear();
        Register<Audio>("AudioManager");
        Register<Texts>("Localization");
    }
    void Scene(std::vector<std::string> templates, bool withThing = true) {
        h.BuildScene([&] {
            // The thing is created before the instancer, so the trace shows the services ahead of
            // it only if kExecutionOrder, not the order of creation, decides which Awake runs
            // first.
            if (withThing) engine::GameObject::Create("thing")->AddComponent<SceneThing>();
            // The list is filled in after AddComponent returns, so Awake must not run until the
            // lambda is done; otherwise it would loop over an empty list.
            engine::GameObject::Create("instancer")->AddComponent<UniqueNamedObjectInstancer>()->templates =
                templates;
        });
        h.Step(2);
    }
};
}  // namespace

TEST_F(InstancerTest, CopiesEachTemplateInOrderBeforeTheScenesOwnComponentsAndRemovesItself) {
    Scene({"AudioManager", "Localization"});
    EXPECT_EQ(trace, (std::vector<std::string>{"Audio.Awake", "Texts.Awake sees Audio: yes",
                                               "SceneThing.Awake sees Texts: yes"}));
    EXPECT_EQ(Count("AudioManager"), 1) << "the copy carries the template's name, not a clone's";
    EXPECT_EQ(Count("Localization"), 1);
    EXPECT_EQ(Count("instancer"), 0);
    EXPECT_EQ(engine::GameObject::Find("AudioManager")->scene(), engine::World::Get().persistentScene());
}

TEST_F(InstancerTest, ASceneOpenedAgainFindsTheServicesByNameAndCreatesNothing) {
    Scene({"AudioManager", "Localization"});
    Audio* audio = Audio::Instance();
    // From here the trace holds only what the second scene adds, so a service created again would
    // show up as an extra Awake line.
    trace.clear();
    Scene({"AudioManager", "Localization"});
    EXPECT_EQ(trace, std::vector<std::string>{"SceneThing.Awake sees Texts: yes"});
    EXPECT_EQ(Audio::Instance(), audio);
    EXPECT_EQ(Count("AudioManager"), 1);
    EXPECT_EQ(Count("instancer"), 0);
}

TEST_F(InstancerTest, AnEmptyListOnlyRemovesTheInstancer) {
    Scene({}, false);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Count("instancer"), 0);
    EXPECT_EQ(engine::World::Get().persistentScene()->rootCount(), 0);
}

TEST_F(InstancerTest, TwoTemplatesOfOneNameAreBothCopied) {
    // The first copy's name is not added to the set taken before the loop, so the second entry
    // passes the same check.
    Scene({"AudioManager", "AudioManager"}, false);
    EXPECT_EQ(Count("AudioManager"), 2) << "the search happens once, before anything is created";
}

TEST_F(InstancerTest, AServiceRenamedAtRunTimeIsNoLongerRecognised) {
    Scene({"AudioManager"}, false);
    // The renamed object keeps its marker, but the set now holds "Renamed", so "AudioManager"
    // counts as absent and is copied again.
    engine::GameObject::Find("AudioManager")->setName("Renamed");
    Scene({"AudioManager"}, false);
    EXPECT_EQ(Count("AudioManager"), 1);
    EXPECT_EQ(Count("Renamed"), 1);
}

TEST_F(InstancerTest, AnUnknownTemplateIsSkippedWithAWarning) {
    // The unknown name stands first, so the count below also shows that the loop goes on after it.
    Scene({"NoSuchService", "AudioManager"}, false);
    EXPECT_TRUE(h.log.Contains("No template named 'NoSuchService'"));
    EXPECT_EQ(Count("AudioManager"), 1);
}
