// Content by name: texts from the content folders, object templates registered by the app, and any
// other kind (pictures, clips) through a loader its room registers. Loaded things are cached.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

class Resources {
  public:
    // Folders searched in order (the shipped assets, then the generated content).
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& roots();
    // Whether `path` stays inside a content folder: relative, and without "..".
    static bool IsContentPath(const std::string& path);
    // The full path of `path` (tried as is, then with each extension) in the first root that has it.
    static std::optional<std::string> Locate(const std::string& path,
                                             const std::vector<std::string>& extensions);

    // A text resource by path without extension (.txt, .csv, .json); null when missing.
    static std::optional<std::string> LoadText(const std::string& path);

    static void RegisterTemplate(ObjectTemplate objectTemplate);
    static const ObjectTemplate* LoadTemplate(const std::string& name);

    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        Loaders()[typeid(T)] = [loader](const std::string& p) -> std::any { return loader(p); };
    }
    // Null (logged warning) when no loader knows the path.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto key = std::string(typeid(T).name()) + ":" + path;
        if (auto it = Cache().find(key); it != Cache().end())
            return std::any_cast<std::shared_ptr<T>>(it->second);
        auto loader = Loaders().find(typeid(T));
        std::shared_ptr<T> value;
        if (loader != Loaders().end()) value = std::any_cast<std::shared_ptr<T>>(loader->second(path));
        if (!value) {
            Warn(path);
            return nullptr;
        }
        Cache()[key] = value;
        return value;
    }
    static void ClearCache();

  private:
    static void Warn(const std::string& path);
    static std::map<std::type_index, std::function<std::any(const std::string&)>>& Loaders();
    static std::map<std::string, std::any>& Cache();
};

}  // namespace engine
