/*
 * Corrects the cloth's slice scale once, at the end of the first frame; without a picture, a drawn
 * width or a laid-out width it changes nothing.
 */
#include "games/market/Market_ClothFitting.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::Market {

void Market_ClothFitting::Start() {
    StartCoroutine(FitAfterFirstFrame());
}

engine::Routine Market_ClothFitting::FitAfterFirstFrame() {
    co_await engine::WaitForEndOfFrame();
    if (!_image || _originalWidth <= 0) co_return;
    float width = _image->rectTransform()->rect().width;
    if (width <= 0) {
        engine::Log::Warning("[Market_ClothFitting.Start] '" + name() +
                             "' has no width: the cloth is left as it is");
        co_return;
    }
    // A cloth 1325 wide, drawn for 1060, has its multiplier divided by 1.25.
    _image->pixelsPerUnitMultiplier /= width / _originalWidth;
}

}  // namespace Tumblewick::Games::Market
