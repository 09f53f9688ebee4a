// The cross-promotion store scene, "QNZ_CrossPromoStore": a soft lilac page with a header (a big rounded
// home button, the children's label's logo and a "More Games" button), a scrolling body for the
// featured banner and the rows of game tiles, and its own parental gate over everything.
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"

namespace Quenzibo::CrossPromo {

class CrossPromoStoreManager;

// `buildGate` puts the app's parental gate under the canvas it is given; the back button leads to
// `fallbackBackScene` when no "More Games" button has recorded a scene.
CrossPromoStoreManager* BuildCrossPromoStoreScene(const std::function<void(engine::GameObject*)>& buildGate,
                                                  const std::string& fallbackBackScene);

}  // namespace Quenzibo::CrossPromo
