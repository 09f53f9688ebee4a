/*
 * Marks its object in Start, not when the component is created.
 */
#include "services/init/PersistentObject.hpp"

#include "engine/core/GameObject.hpp"

void PersistentObject::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
}
