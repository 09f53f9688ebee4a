// The live state of the engine: loaded scenes, every object's creation steps, the per-frame lists in
// execution order, deferred destruction and the routine scheduler. One instance per process; tests
// reset it between cases.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/core/Scheduler.hpp"

namespace engine {

class Component;
class GameObject;
class Object;

class World {
  public:
    static World& Get();

    Scheduler& scheduler() { return scheduler_; }

    // Components added inside a batch wait for the end of the outermost batch, then run their creation
    // steps in execution order; outside a batch they run at once.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    Scene* activeScene() const { return active_; }
    Scene* persistentScene() { return persistent_.get(); }
    std::vector<Scene*> loadedScenes() const;
    // Replaces the active scene with a new one built by `build` (all old objects not kept are destroyed).
    Scene* ReplaceActiveScene(const std::string& name, int buildIndex, const std::function<void()>& build);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void ForEachComponent(const std::function<void(Component*)>& fn);

    // Tests: destroys everything and starts from an empty scene.
    void Reset();

  private:
    friend class GameObject;
    friend class Object;
    World();
    void OnAttached(Component* c);
    void Awaken(Component* c);
    void ActivationChanged(GameObject* go);
    void Walk(GameObject* go, bool activate);
    void AddRoot(Scene* scene, std::shared_ptr<GameObject> go);
    std::shared_ptr<GameObject> Detach(GameObject* go);
    void SetScene(GameObject* go, Scene* scene);
    void QueueDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void DestroyComponent(Component* c, bool detach);
    void DestroyTree(GameObject* go);
    void UnloadScene(Scene* scene);

    Scheduler scheduler_;
    int batchDepth_ = 0;
    std::vector<Handle<Component>> batchPending_;
    std::vector<Component*> behaviours_;  // sorted by (execution order, creation)
    std::vector<Component*> incoming_;
    std::uint64_t nextSeq_ = 0;
    struct Pending {
        std::weak_ptr<const Object> ref;
        Object* object;
        double at;
    };
    std::vector<Pending> destroys_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> activeOwned_;
    Scene* active_ = nullptr;
};

}  // namespace engine
