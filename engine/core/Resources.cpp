/*
 * Finds content files under an ordered list of roots and holds the registries for templates,
 * loaders and loaded values. Each registry is a static inside a function, built on first use, so
 * it is ready even for code that registers during static initialisation. LoadText reaches files
 * through Locate, which checks the path before it searches.
 */
#include "engine/core/Resources.hpp"

#include <map>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {
std::vector<std::string>& Roots() {
    static std::vector<std::string> roots{"assets"};
    return roots;
}
std::map<std::string, ObjectTemplate>& Templates() {
    static std::map<std::string, ObjectTemplate> templates;
    return templates;
}
}  // namespace

// Does not clear the cache: values loaded under the old roots keep being served until ClearCache.
void Resources::SetRoots(std::vector<std::string> roots) {
    Roots() = std::move(roots);
}
const std::vector<std::string>& Resources::roots() {
    return Roots();
}

bool Resources::IsContentPath(const std::string& path) {
    // Looks for ".." anywhere in the text, so a name like "a..b" is refused as well.
    return !path.starts_with('/') && path.find("..") == std::string::npos;
}

std::optional<std::string> Resources::Locate(const std::string& path,
                                             const std::vector<std::string>& extensions) {
    if (!IsContentPath(path)) {
        Log::Error("[Resources.Locate] Refused a path that leaves the content folders: " + path);
        return std::nullopt;
    }
    // Root order outranks extension order: for "x", a first root holding x.csv wins over a second
    // one holding x.txt.
    for (auto& root : Roots()) {
        std::string base = Files::Join(root, path);
        if (Files::IsFile(base)) return base;
        for (auto& ext : extensions)
            if (Files::Exists(base + ext)) return base + ext;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto found = Locate(path, {".txt", ".csv", ".json"});
    return found ? Files::ReadText(*found) : std::nullopt;
}

void Resources::RegisterTemplate(ObjectTemplate objectTemplate) {
    // Copied out first, because the template is moved from below. Registering a name again
    // replaces its earlier template.
    std::string name = objectTemplate.name;
    Templates()[name] = std::move(objectTemplate);
}

const ObjectTemplate* Resources::LoadTemplate(const std::string& name) {
    auto it = Templates().find(name);
    if (it == Templates().end()) {
        Log::Warning("[Resources.LoadTemplate] No template named '" + name + "'");
        return nullptr;
    }
    return &it->second;
}

void Resources::Warn(const std::string& path) {
    Log::Warning("[Resources.Load] Nothing found at '" + path + "'");
}

std::map<std::type_index, std::function<std::any(const std::string&)>>& Resources::Loaders() {
    static std::map<std::type_index, std::function<std::any(const std::string&)>> loaders;
    return loaders;
}

std::map<std::string, std::any>& Resources::Cache() {
    static std::map<std::string, std::any> cache;
    return cache;
}

void Resources::ClearCache() {
    // Values already handed out live on through their own shared pointers.
    Cache().clear();
}

}  // namespace engine
