// The usual start of a UI scene: the main camera with its background colour and one screen canvas
// scaled from a reference resolution (matching height, so a wider screen shows more at the sides).
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace engine {

GameObject* CreateSceneCanvas(const std::string& canvasName, Color background, Vec2 reference = {1280, 720});

}  // namespace engine
