// Open and close guarded by the animation's state, and the animation slots played by PopupAnimations.
#include "shell/popups/AnimatedPopup.hpp"

namespace Tumblewick {

void AnimatedPopup::Open() {
    if (!IsOpen()) Popup::Open();
}

void AnimatedPopup::Close() {
    if (IsOpen()) Popup::Close();
}

void AnimatedPopup::OpenAnimation() {
    if (_popupAnimations) _popupAnimations->OpenAnimations();
}

void AnimatedPopup::CloseAnimation() {
    if (_popupAnimations) _popupAnimations->CloseAnimations();
}

}  // namespace Tumblewick
