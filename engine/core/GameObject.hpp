// A named node of the scene tree: active switch, parent and ordered children, and its components
// (the first is always its Transform, which a RectTransform replaces on UI objects).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class Component;
class Transform;
class Scene;
struct ObjectTemplate;

class GameObject final : public Object {
  public:
    // Creates an object under `parent`, or at the root of the scene being built (else the active scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Builds a copy from a template; its creation steps (Awake, OnEnable) run before this returns.
    static GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
    // The first active object with this name in any loaded scene.
    static GameObject* Find(std::string_view name);
    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Scene* scene() const { return scene_; }

    Transform* transform() const;
    GameObject* parent() const { return parent_; }
    GameObject* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;  // nullptr (logged) when out of range
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A direct child by name, or a descendant by a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Scene;
    void Attach(std::shared_ptr<Component> component, int order);
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // The components that are a T, in order, each with its address as a T. Lookups by type run many
    // times a frame (the canvas, groups and masks above every graphic), so each type's answer is
    // kept until the list of components changes.
    struct TypeMatches {
        const void* type;
        std::vector<std::pair<Component*, void*>> matches;
    };
    template <class T>
    const std::vector<std::pair<Component*, void*>>& Matches() const;
    void ComponentsChanged() { typeMatches_.clear(); }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<TypeMatches> typeMatches_;
};

// A named factory of objects, as a prefab is: resources load it by name, Instantiate builds a copy.
struct ObjectTemplate {
    std::string name;
    std::function<GameObject*(GameObject* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Attach(std::move(component), T::kExecutionOrder);
    return raw;
}

template <class T>
const std::vector<std::pair<Component*, void*>>& GameObject::Matches() const {
    static const char kType = 0;  // one address per T
    for (const TypeMatches& known : typeMatches_)
        if (known.type == &kType) return known.matches;
    TypeMatches& found = typeMatches_.emplace_back(TypeMatches{&kType, {}});
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.matches.emplace_back(c.get(), t);
    return found.matches;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto [c, t] : Matches<T>())
        if (c->IsAlive()) return static_cast<T*>(t);
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto [c, t] : Matches<T>())
        if (c->IsAlive()) out.push_back(static_cast<T*>(t));
    return out;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto [c, match] : Matches<T>())
        if (auto* t = static_cast<T*>(match); c->IsAlive()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (auto& child : children_) {
        if (firstOnly && !out.empty()) return;
        child->Collect(out, includeInactive, firstOnly);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
