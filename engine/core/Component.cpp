/*
 * Lets a component reach its owner and schedule work, and pairs its enable and disable hooks.
 * Timed work goes to the world's scheduler under the component's own pointer, so stopping or
 * cancelling concerns that component's entries.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace engine {

// Needs an owner: gameObject_ starts as null and is not checked here.
Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The switch is already stored, but no hook runs on a component that is dead, not yet awake or
    // on an inactive object.
    if (!IsAlive() || !awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the hook, so an OnEnable that calls setEnabled(false) still gets its
        // OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    return World::Get().scheduler().Start(this, std::move(routine));
}
void Component::StopCoroutine(Coroutine routine) {
    World::Get().scheduler().Stop(routine);
}
void Component::StopAllCoroutines() {
    World::Get().scheduler().StopAll(this);
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn, float repeat) {
    World::Get().scheduler().Invoke(this, name, seconds, repeat, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) {
    World::Get().scheduler().CancelInvoke(this, name);
}
bool Component::IsInvoking(const std::string& name) const {
    return World::Get().scheduler().IsInvoking(this, name);
}

}  // namespace engine
