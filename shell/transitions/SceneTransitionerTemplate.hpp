// The app-wide scene transitioner as the services template builds it: its own canvas on top of every
// scene and four soft, bright covers that slide in from each side, each with big friendly pictures.
#pragma once
#include "engine/core/GameObject.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick {

// Fills `root` (the template's object) with the transitioner, its canvas and its covers (inactive).
SceneTransitioner* BuildSceneTransitioner(engine::GameObject* root);

}  // namespace Tumblewick
