// The splash scene as the build list builds it: the children's-games label (a teddy on a sunny badge
// and the name in bright letters) bounces in over a soft sky while its jingle plays, and the start-up
// scene loads behind it.
#pragma once

namespace Quenzibo {

void BuildSplashScene();

}  // namespace Quenzibo
