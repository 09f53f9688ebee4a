// A loaded scene: a name, its build index and its root objects.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct SceneInfo {
    std::string name;
    // Stays -1 for a scene outside the build list, such as the two that World::Reset makes.
    int buildIndex = -1;
    bool operator==(const SceneInfo&) const = default;
};

class Scene {
  public:
    Scene(std::string name, int buildIndex) : info_{std::move(name), buildIndex} {}
    const std::string& name() const { return info_.name; }
    int buildIndex() const { return info_.buildIndex; }
    const SceneInfo& info() const { return info_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

  private:
    friend class World;
    friend class GameObject;
    SceneInfo info_;
    // Holds the owning references. GetRootGameObjects answers bare pointers, so a caller must not
    // keep them past a destroy.
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
