/*
 * Restarts the scene-set tweens whenever the app starts to open and pauses them only once closing
 * has completed, so they keep moving through the closing transition.
 */
#include "games/smartphone/Smartphone_TweenAnimationApp.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_TweenAnimationApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    RestartAll(_tweenAnimations);
}

void Smartphone_TweenAnimationApp::OnCompleteClose() {
    Smartphone_App::OnCompleteClose();
    PauseAll(_tweenAnimations);
}

}  // namespace Tumblewick::Games::Smartphone
