#include "crosspromo/AdaptingEventSystemDragThreshold.hpp"

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Quenzibo::CrossPromo {

int AdaptingEventSystemDragThreshold::PixelDragFor(float screenDpi, float pixelDrag, int dpi) {
    if (dpi <= 0) return static_cast<int>(std::nearbyint(pixelDrag));  // no reference: keep the pixels
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    return static_cast<int>(std::nearbyint(pixelDrag * screenDpi / static_cast<float>(dpi)));
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
    engine::EventSystem& system = eventSystem ? *eventSystem : engine::EventSystem::current();
    system.pixelDragThreshold = PixelDragFor(screenDpi, referencePixelDrag, referenceDPI);
}

void AdaptingEventSystemDragThreshold::Awake() {
    if (runOnAwake) UpdatePixelDrag(engine::Screen::dpi());
}

}  // namespace Quenzibo::CrossPromo
