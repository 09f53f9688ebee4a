// The build list of scenes: index and name → the function that builds the scene.
#pragma once
#include <vector>

#include "engine/core/SceneManager.hpp"

namespace Tumblewick::App {

std::vector<engine::SceneEntry> BuildList();

}  // namespace Tumblewick::App
