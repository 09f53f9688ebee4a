// The components of an object that are alive, enabled and on an active object and implement `I` (an
// interface such as an event handler or a layout role): what dispatch and layout act on.
#pragma once
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

template <class I>
std::vector<I*> EnabledComponents(const GameObject* go) {
    std::vector<I*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->IsAlive() && c->enabled()) out.push_back(i);
    return out;
}

}  // namespace engine
