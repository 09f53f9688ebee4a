// --dump-tree: the active scene's name on the first line, then every active object (indented by depth)
// with its components and its on-screen rectangle.
#pragma once
#include <functional>
#include <optional>
#include <ostream>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace Tumblewick::App {

using ScreenRectOf = std::function<std::optional<engine::Rect>(engine::GameObject*)>;

void DumpTree(std::ostream& out, const ScreenRectOf& screenRectOf);
std::string ComponentTypeName(const engine::Component& component);

}  // namespace Tumblewick::App
