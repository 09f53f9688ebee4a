/*
 * Owns the scenes and drives the life cycle of their components. OnAttached registers a component,
 * Awaken gives it Awake and OnEnable, RunStarts gives it Start, and only then do RunUpdates and
 * RunLateUpdates reach it. Walk spreads activation changes down the tree, while Object::Destroy
 * queues work that ProcessDestroys carries out. Hooks can change the world in the middle of a
 * pass, so the loops work on copies, weak handles or indices, and a destroyed component leaves a
 * null slot in behaviours_ until a later clean-up.
 */
#include "engine/core/World.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {
std::uint64_t nextObjectId = 0;
// Lower execution order goes first; ties go to the lower instance id, so the order is fully
// determined.
bool Before(const Component* a, const Component* b) {
    return a->executionOrder() != b->executionOrder() ? a->executionOrder() < b->executionOrder()
                                                      : a->instanceId() < b->instanceId();
}
}  // namespace

Object::Object() : id_(++nextObjectId) {}

void Object::Destroy(Object* object, float delay) {
    if (object) World::Get().QueueDestroy(object, delay);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    Reset();
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    if (active_) out.push_back(active_);
    out.push_back(persistent_.get());
    return out;
}

void World::OnAttached(Component* c) {
    c->seq_ = ++nextSeq_;
    if (c->isBehaviour()) {
        // Waits here until the next RunStarts, so behaviours_ does not grow while a pass runs over
        // it.
        incoming_.push_back(c);
        c->inUpdateList_ = true;
    } else {
        // Marked as awoken so that Awaken skips Awake for it.
        c->awoken_ = true;
    }
    if (batchDepth_ > 0)
        batchPending_.push_back(c);
    else
        Awaken(c);
}

void World::Awaken(Component* c) {
    GameObject* go = c->gameObject();
    if (!c->IsAlive() || !go->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Asked again because Awake may have destroyed, disabled or deactivated the component.
    // enabledCalled_ pairs each OnEnable with one OnDisable.
    if (c->IsAlive() && c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

// Batches nest, and just the outermost end awakens components. Build steps can thus set fields
// before Awake runs, and the order follows Before instead of attachment.
void World::EndBatch() {
    if (--batchDepth_ > 0) return;
    while (!batchPending_.empty()) {
        auto pending = std::move(batchPending_);
        batchPending_.clear();
        std::vector<Component*> order;
        for (auto& h : pending)
            if (auto* c = h.get()) order.push_back(c);
        std::stable_sort(order.begin(), order.end(), Before);
        // Weak handles again, since one Awake may destroy a component later in the list.
        std::vector<Handle<Component>> handles(order.begin(), order.end());
        for (auto& h : handles)
            if (auto* c = h.get()) Awaken(c);
    }
}

void World::ActivationChanged(GameObject* go) {
    // An object switched on under an inactive parent stays inactive: old and new value are both
    // false, so no hook runs.
    bool now = go->activeSelf_ && (!go->parent_ || go->parent_->activeInHierarchy_);
    if (now != go->activeInHierarchy_) Walk(go, now);
}

void World::Walk(GameObject* go, bool activate) {
    if (!go->activeSelf_ && activate) return;
    go->activeInHierarchy_ = activate;
    // A copy, since hooks may add or remove components; its shared pointers also keep each one
    // alive through its own hook.
    auto components = go->components_;
    for (auto& c : components) {
        if (!c->IsAlive()) continue;
        if (activate) {
            if (!go->activeInHierarchy_) break;
            if (!c->awoken_ && batchDepth_ > 0)
                batchPending_.emplace_back(c.get());  // its creation steps run when the batch ends
            else
                Awaken(c.get());
        } else {
            // Deactivation ends the component's routines but leaves its delayed calls in place.
            scheduler_.StopAll(c.get());
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
    auto children = go->children_;
    for (auto& child : children) {
        if (go->activeInHierarchy_ != activate) return;  // a hook switched this object back
        if (child->parent_ == go && child->activeSelf_ && child->activeInHierarchy_ != activate)
            Walk(child.get(), activate);
    }
}

void World::RunStarts() {
    if (!incoming_.empty()) {
        behaviours_.insert(behaviours_.end(), incoming_.begin(), incoming_.end());
        incoming_.clear();
        std::stable_sort(behaviours_.begin(), behaviours_.end(), [](Component* a, Component* b) {
            // Empty slots sort to the end, where the loop below pops them.
            if (!a || !b) return a != nullptr && b == nullptr;
            return Before(a, b);
        });
        while (!behaviours_.empty() && !behaviours_.back()) behaviours_.pop_back();
    }
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            // The launch notice every component gets as it starts, as on a phone; services that count
            // returns to the foreground leave this one out.
            Handle<Component> alive(c);
            c->OnApplicationPause(false);
            // The notice itself may have destroyed, disabled or deactivated the component.
            if (alive && c->isActiveAndEnabled()) c->Start();
        }
    }
}

void World::RunUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void World::RunLateUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void World::ForEachComponent(const std::function<void(Component*)>& fn) {
    // Collected as handles first, because a callback may destroy or add components.
    std::vector<Handle<Component>> all;
    for (Component* c : behaviours_)
        if (c) all.emplace_back(c);
    for (Component* c : incoming_) all.emplace_back(c);
    for (auto& h : all)
        if (auto* c = h.get(); c && c->gameObject()->activeInHierarchy()) fn(c);
}

void World::BroadcastPause(bool paused) {
    ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastFocus(bool focused) {
    ForEachComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}
void World::BroadcastQuit() {
    ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
}

void World::AddRoot(Scene* scene, std::shared_ptr<GameObject> go) {
    SetScene(go.get(), scene);
    scene->roots_.push_back(std::move(go));
}

void World::SetScene(GameObject* go, Scene* scene) {
    go->scene_ = scene;
    for (auto& c : go->children_) SetScene(c.get(), scene);
}

// Answers the owning reference taken from the list. The caller must hold it while it still uses
// the object, which could otherwise be freed.
std::shared_ptr<GameObject> World::Detach(GameObject* go) {
    auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it == list.end()) return nullptr;
    auto keep = *it;
    list.erase(it);
    go->parent_ = nullptr;
    return keep;
}

// The flag drops repeated immediate requests. Delayed ones are not flagged, so an immediate
// destroy can overtake them: a delay of 2 asked for at time 3 comes due at 5 and does nothing if
// the object has gone by then.
void World::QueueDestroy(Object* object, float delay) {
    if (!object->IsAlive() || object->destroyQueued_) return;
    if (delay <= 0) object->destroyQueued_ = true;
    destroys_.push_back({object->weak_from_this(), object, Time::time() + static_cast<double>(delay)});
}

void World::ProcessDestroys() {
    // Repeats because hooks can queue further destroys, which then happen within this same call.
    // The limit of 64 rounds stops hooks that keep on queueing.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<Pending> due;
        std::vector<Pending> later;
        for (auto& p : destroys_) (Time::time() >= p.at ? due : later).push_back(p);
        destroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& p : due) {
            auto alive = p.ref.lock();
            if (alive && alive->IsAlive()) DestroyNow(p.object);
        }
    }
    std::erase(behaviours_, nullptr);
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Deactivated while still attached, so the OnDisable hooks of the active tree run before
        // its first OnDestroy.
        if (go->activeInHierarchy_) Walk(go, false);
        auto keep = Detach(go);
        DestroyTree(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    if (c == c->gameObject()->transform()) {
        Log::Warning("[Object.Destroy] A transform cannot be destroyed; destroy its game object instead");
        c->destroyQueued_ = false;
        return;
    }
    DestroyComponent(c, true);
}

// detach is false when a whole tree goes: the component list then dies with its game object.
void World::DestroyComponent(Component* c, bool detach) {
    scheduler_.StopAll(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    // A component that never awoke gets no OnDestroy.
    if (c->awoken_ && c->isBehaviour()) c->OnDestroy();
    c->destroyed_ = true;
    if (c->inUpdateList_) {
        // Nulled rather than erased, so this step does not shift the indices of a running pass.
        std::replace(behaviours_.begin(), behaviours_.end(), c, static_cast<Component*>(nullptr));
        std::erase(incoming_, c);
        c->inUpdateList_ = false;
    }
    if (detach) {
        auto& list = c->gameObject()->components_;
        auto keep = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        if (keep != list.end()) {
            auto hold = *keep;
            list.erase(keep);
            c->gameObject()->ComponentsChanged();
        }
    }
}

void World::DestroyTree(GameObject* go) {
    go->destroyed_ = true;
    auto components = go->components_;
    for (auto& c : components)
        if (!c->destroyed_) DestroyComponent(c.get(), false);
    auto children = go->children_;
    for (auto& child : children) DestroyTree(child.get());
}

// Active roots are all deactivated before the first is destroyed, so an OnDisable hook in one root
// runs before the objects of another are destroyed.
void World::UnloadScene(Scene* scene) {
    auto roots = scene->roots_;
    for (auto& r : roots)
        if (r->activeInHierarchy_) Walk(r.get(), false);
    for (auto& r : roots) DestroyTree(r.get());
    scene->roots_.clear();
    std::erase(behaviours_, nullptr);
}

Scene* World::ReplaceActiveScene(const std::string& name, int buildIndex,
                                 const std::function<void()>& build) {
    if (activeOwned_) UnloadScene(activeOwned_.get());
    // Keeps the old Scene object alive until the new one is built; pointers to it dangle once this
    // returns.
    auto old = std::move(activeOwned_);
    activeOwned_ = std::make_unique<Scene>(name, buildIndex);
    active_ = activeOwned_.get();
    // Holds back Awake and OnEnable until the whole scene is built.
    BeginBatch();
    if (build) build();
    EndBatch();
    return active_;
}

void World::Reset() {
    // Unloading comes first, as its hooks still use the scheduler and may queue new work, which
    // the clears below then drop.
    if (persistent_) UnloadScene(persistent_.get());
    if (activeOwned_) UnloadScene(activeOwned_.get());
    scheduler_.Clear();
    behaviours_.clear();
    incoming_.clear();
    batchPending_.clear();
    destroys_.clear();
    batchDepth_ = 0;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    activeOwned_ = std::make_unique<Scene>("Untitled", -1);
    active_ = activeOwned_.get();
}

}  // namespace engine
