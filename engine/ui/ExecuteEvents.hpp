// Sends an event to the enabled handlers of one object, or to the first object up the hierarchy that
// has a handler of that kind. Handlers are gathered before the first call, and one that a previous
// handler switched off or destroyed is skipped.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace engine {

class ExecuteEvents {
  public:
    template <class H>
    static bool CanHandle(const GameObject* go) {
        return !Handlers<H>(go).empty();
    }

    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parent())
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }

    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        auto handlers = Handlers<H>(go);
        for (auto& [component, handler] : handlers)
            if (component && component->isActiveAndEnabled()) (handler->*method)(data);
        return !handlers.empty();
    }

    // Executes on the first object from `root` upwards that handles the event; answers that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data,
                                        void (H::*method)(PointerEventData&)) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, data, method);
        return target;
    }

  private:
    template <class H>
    static std::vector<std::pair<Handle<Component>, H*>> Handlers(const GameObject* go) {
        std::vector<std::pair<Handle<Component>, H*>> out;
        if (!go || !go->activeInHierarchy()) return out;
        for (auto& c : go->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsAlive() && c->enabled())
                out.emplace_back(c.get(), h);
        return out;
    }
};

}  // namespace engine
