/*
 * Builds and rearranges the scene tree and tells World about new components and activation
 * changes. A node is owned by a shared_ptr in its parent's children_ or its scene's roots_, while
 * parent_ is a plain back pointer. Moving a node therefore takes the owning pointer out of one
 * list and hands it to another.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto& world = World::Get();
    auto go = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = go.get();
    // The node is linked into the tree before its Transform is added, so World hears of that
    // component on a node that already has its place.
    world.BeginBatch();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(go));
    } else {
        world.AddRoot(world.activeScene(), std::move(go));
    }
    raw->AddComponent<Transform>();
    world.EndBatch();
    return raw;
}

GameObject* GameObject::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    if (!objectTemplate) {
        Log::Error("[GameObject.Instantiate] The template '" + objectTemplate.name + "' is empty");
        return nullptr;
    }
    auto& world = World::Get();
    // Spans the whole build, including the batches opened by Create calls inside it, and ends
    // after the copy has its name: "Coin" gives "Coin(Clone)".
    world.BeginBatch();
    GameObject* copy = objectTemplate.build(parent);
    if (copy) copy->setName(objectTemplate.name + "(Clone)");
    world.EndBatch();
    return copy;
}

namespace {
// Searches depth first, a node before its children. An inactive node hides its whole subtree.
GameObject* FindIn(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (auto& c : go->children())
        if (auto* f = FindIn(c.get(), name)) return f;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* s : World::Get().loadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (auto* f = FindIn(root, name)) return f;
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    auto& world = World::Get();
    // The whole tree above the object moves, since a child cannot be in another scene than its
    // parent.
    GameObject* r = object->root();
    if (r->scene_ == world.persistentScene()) return;
    auto keep = world.Detach(r);
    if (keep) world.AddRoot(world.persistentScene(), std::move(keep));
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

Transform* GameObject::transform() const {
    // The cast relies on the transform being at index 0: Create adds it first, and Attach puts a
    // replacement in the same slot.
    return components_.empty() ? nullptr : static_cast<Transform*>(components_.front().get());
}

GameObject* GameObject::GetChild(int index) const {
    TW_CHECK_INDEX(index, children_.size(), "[GameObject.GetChild] " + name_, nullptr);
    return children_[index].get();
}

void GameObject::Attach(std::shared_ptr<Component> component, int order) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->order_ = order;
    // `raw` is used from here on because `component` is moved away. The old transform is marked
    // before the assignment, which puts the new one in its slot.
    if (dynamic_cast<Transform*>(raw) && !components_.empty() &&
        dynamic_cast<Transform*>(components_[0].get())) {
        components_[0]->destroyed_ = true;  // a RectTransform takes the plain transform's place
        components_[0] = std::move(component);
    } else {
        components_.push_back(std::move(component));
    }
    // The cached type matches hold raw pointers, so they must be dropped whenever components_
    // changes.
    ComponentsChanged();
    World::Get().OnAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().ActivationChanged(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Without this check the tree could become a loop, and walks up through parent_ would not end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("[GameObject.SetParent] '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    auto& world = World::Get();
    Transform* t = transform();
    // The world pose and the scene are read before Detach, while the old place in the tree still
    // applies.
    Vec3 worldPos = t->position();
    float worldRot = t->eulerZ();
    Vec3 worldScale = t->lossyScale();
    Scene* home = scene_;
    auto keep = world.Detach(this);
    if (!keep) return;
    if (parent) {
        parent_ = parent;
        world.SetScene(this, parent->scene_);
        parent->children_.push_back(std::move(keep));
    } else {
        world.AddRoot(home, std::move(keep));
    }
    if (worldPositionStays) {
        t->setPosition(worldPos);
        t->setEulerZ(worldRot);
        Vec3 ps = parent ? parent->transform()->lossyScale() : Vec3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent scale
        // of 0 keeps the world value and avoids a division by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        t->setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // The new parent may be active where the old one was not, or the reverse.
    world.ActivationChanged(this);
}

// Gives 0 also when the object is not in the list. An object without a parent needs a scene here.
int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = GetSiblingIndex();
    // This copy keeps the object alive while its entry is erased.
    auto keep = list[from];
    list.erase(list.begin() + from);
    // Clamped after the removal, so the index counts the other siblings: in [A, B, C], moving A to
    // 1 << 30 clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(keep));
}

// Only the first child with the head's name is followed: for "a/b" with two children "a", the
// second is not searched. Inactive children count, unlike in Find.
GameObject* GameObject::FindChild(std::string_view path) const {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto& c : children_)
        if (c->name_ == head)
            return slash == std::string_view::npos ? c.get() : c->FindChild(path.substr(slash + 1));
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

}  // namespace engine
