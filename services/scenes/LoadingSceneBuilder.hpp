// The scene "LoadingScene" that stands between two scenes loaded through the scene loader: three
// bright dots hop one after another on a soft background while the next scene loads.
#pragma once

namespace Quenzibo {

void BuildLoadingScene();

}  // namespace Quenzibo
