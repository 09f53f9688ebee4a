// The xylophone's background colours.
#include "games/xylophone/Xylophone_BackgroundElementsColorsManager.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick::Games::Xylophone {

// Sets the free play colours at once, so the scene does not open with a fade.
void Xylophone_BackgroundElementsColorsManager::Awake() {
    SetDefaultColor(true);
}

// The tweens work on images this component does not own, so any still running are ended along with
// it. Empty handles are skipped.
void Xylophone_BackgroundElementsColorsManager::OnDestroy() {
    for (auto& element : _backgroundElements)
        for (auto& image : element.Images)
            if (image) engine::DOKill(image.get());
}

void Xylophone_BackgroundElementsColorsManager::SetDefaultColor(bool instant) {
    SetColor(false, instant);
}

void Xylophone_BackgroundElementsColorsManager::SetSongModeColor(bool instant) {
    SetColor(true, instant);
}

void Xylophone_BackgroundElementsColorsManager::SetColor(bool songMode, bool instant) {
    for (auto& element : _backgroundElements) {
        for (auto& image : element.Images) {
            if (!image) continue;
            // Ends a fade still under way before the new colour is set. Without this, a quick
            // second mode change would leave two tweens pulling one image towards different
            // colours; the new fade starts from whatever colour the image has reached.
            engine::DOKill(image.get());
            engine::Color to = songMode ? element.SongModeColor : element.DefaultColor;
            if (instant)
                image->color = to;  // a zero-length tween would land only on the next tween update
            else
                engine::DOColor(image.get(), to, _colorTweenDuration)->SetEase(_colorTweenEase);
        }
    }
}

}  // namespace Tumblewick::Games::Xylophone
