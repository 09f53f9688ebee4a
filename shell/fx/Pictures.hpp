// Pictures by name from the renderer's sprite library, for the shell's data and components that hold
// pictures rather than names (particle pictures, screenshots). Null, with the library's warning, for an
// unknown name; null without a renderer.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick {

// A picture for a scene's looks on `go`: tinted, and letting the pointer through to what is under it.
engine::Image* Picture(engine::GameObject* go, const std::string& sprite,
                       engine::Color color = engine::Color::White());

class Pictures {
  public:
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    // Every picture of the list that exists, in order.
    static std::vector<std::shared_ptr<engine::Sprite>> Get(const std::vector<std::string>& names);
};

}  // namespace Tumblewick
