/*
 * Writes the loaded scenes as indented text, one line per active object. DumpTree prints the
 * active scene's name and starts Dump at each root; Dump calls itself for the children and uses
 * ComponentTypeName for the list in brackets.
 */
#include "app/TreeDump.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace Tumblewick::App {

std::string ComponentTypeName(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    // If demangling fails, the raw name is used.
    std::string name = status == 0 && readable ? readable.get() : mangled;
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace {
void Dump(std::ostream& out, engine::GameObject* go, int depth, const ScreenRectOf& screenRectOf) {
    // An inactive object ends the walk here, so its children are not printed either.
    if (!go->activeInHierarchy()) return;
    out << std::string(depth * 2, ' ') << go->name() << " [";
    bool first = true;
    for (auto& c : go->components()) {
        out << (first ? "" : ", ") << ComponentTypeName(*c);
        first = false;
    }
    out << "]";
    // Both an empty function and an object without a rectangle leave the brackets out.
    if (auto r = screenRectOf ? screenRectOf(go) : std::nullopt)
        out << " (" << r->x << ", " << r->y << ", " << r->width << ", " << r->height << ")";
    out << '\n';
    for (auto& child : go->children()) Dump(out, child.get(), depth + 1, screenRectOf);
}
}  // namespace

void DumpTree(std::ostream& out, const ScreenRectOf& screenRectOf) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    out << "scene: " << (active ? active->name() : "") << '\n';
    for (engine::Scene* scene : engine::World::Get().loadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) Dump(out, root, 0, screenRectOf);
}

}  // namespace Tumblewick::App
