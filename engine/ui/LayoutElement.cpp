#include "engine/ui/LayoutElement.hpp"

#include "engine/ui/EnabledComponents.hpp"

namespace engine {

// One enabled element that asks to be ignored is enough, whatever the others say.
bool LayoutElement::IsIgnored(const GameObject* go) {
    for (LayoutElement* e : EnabledComponents<LayoutElement>(go))
        if (e->ignoreLayout()) return true;
    return false;
}

}  // namespace engine
