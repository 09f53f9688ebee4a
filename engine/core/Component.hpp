// Base of every behaviour attached to a game object. The hooks run as in the engine the games were
// written for: Awake and OnEnable when created (or first activated), Start before the first Update,
// OnDisable/OnDestroy on the way out. Per-class execution order comes from `kExecutionOrder`.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    static constexpr int kExecutionOrder = 0;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    int executionOrder() const { return order_; }

    template <class T>
    T* GetComponent() const;

    // Starts at once and runs up to the first wait. Routines end with their object's deactivation or
    // destruction, not with the component's enabled switch.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // A call after `seconds` of game time (repeating every `repeat` seconds when positive).
    void Invoke(const std::string& name, float seconds, std::function<void()> fn, float repeat = 0);
    void CancelInvoke(const std::string& name = "");
    bool IsInvoking(const std::string& name = "") const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Whether this component takes part in the per-frame steps (transforms and plain data do not).
    virtual bool isBehaviour() const { return true; }

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool inUpdateList_ = false;
    int order_ = 0;
    std::uint64_t seq_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.hpp"
