// Pictures by name from the renderer's sprite library, for the shell's data and components that hold
// pictures rather than names (particle pictures, screenshots). Null, with the library's warning, for an
// unknown name; null without a renderer.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace Tumblewick {

class Pictures {
  public:
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    // Every picture of the list that exists, in order.
    static std::vector<std::shared_ptr<engine::Sprite>> Get(const std::vector<std::string>& names);
};

}  // namespace Tumblewick
