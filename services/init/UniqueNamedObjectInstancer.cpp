#include "services/init/UniqueNamedObjectInstancer.hpp"

#include <set>

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/World.hpp"
#include "services/init/UniqueNamedObject.hpp"

namespace Quenzibo {
namespace {
// Names of the objects that carry a UniqueNamedObject, active, in any loaded scene.
std::set<std::string> PresentNames() {
    std::set<std::string> names;
    for (engine::Scene* scene : engine::World::Get().loadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (auto* marker : root->GetComponentsInChildren<UniqueNamedObject>())
                names.insert(marker->gameObject()->name());
    return names;
}
}  // namespace

void UniqueNamedObjectInstancer::Awake() {
    // One search before anything is created: two templates of one name are both copied.
    const auto present = PresentNames();
    for (const auto& name : templates) {
        if (present.contains(name)) continue;
        const engine::ObjectTemplate* objectTemplate = engine::Resources::LoadTemplate(name);
        if (!objectTemplate) continue;
        if (auto* copy = engine::GameObject::Instantiate(*objectTemplate))
            copy->setName(objectTemplate->name);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace Quenzibo
