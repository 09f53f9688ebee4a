// The start-up scene: a soft, bright picture to look at for the second or few it lasts, and its
// controller. The app's build list puts it at index 1, after the splash.
#pragma once

namespace Tumblewick {

inline constexpr const char* kSystemsLoaderSceneName = "SystemsLoaderScene";

// Builds the scene's own objects (the app adds its services' instancer).
void BuildSystemsLoaderScene();

}  // namespace Tumblewick
