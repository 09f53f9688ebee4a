// Keeps the input's drag threshold the same physical distance on every screen: the reference number of
// pixels at the reference density, scaled to the screen's density.
#pragma once
#include "engine/core/Component.hpp"

namespace engine {
class EventSystem;
}

namespace Quenzibo::CrossPromo {

class AdaptingEventSystemDragThreshold : public engine::Component {
  public:
    // Scene-set; the scene's event system is used when none is set.
    engine::EventSystem* eventSystem = nullptr;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    // referencePixelDrag · dpi / referenceDPI, rounded half to even (420 dpi gives 34).
    static int PixelDragFor(float screenDpi, float referencePixelDrag, int referenceDPI);
    void UpdatePixelDrag(float screenDpi);

    void Awake() override;
};

}  // namespace Quenzibo::CrossPromo
