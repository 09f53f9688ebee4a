/*
 * Picks a cartoon from the scene-set list as the app starts to open, shows its object with its
 * sound and background colour, and hides that object again once closing has completed. The picked
 * index links the two halves and stays set after the close.
 */
#include "games/smartphone/Smartphone_VideoApp.hpp"

#include "engine/core/GameObject.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_VideoApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    if (Smartphone_Manager* manager = Manager(); manager && manager->SmartphoneAnimator)
        manager->SmartphoneAnimator->SetTrigger(_smartphoneAnimationTriggerName);
    StartRandomTweenAnimation();
}

void Smartphone_VideoApp::StartRandomTweenAnimation() {
    _currentVideo = PickAnother(_possibleVideos, _lastVideo);
    // A negative index means no cartoon was picked, so colour, tween and sound are left alone.
    if (_currentVideo < 0) return;
    const Smartphone_Video& video = _possibleVideos[_currentVideo];
    if (_backgroundImage) _backgroundImage->color = video.BackgroundColor;
    if (video.Animation) {
        // The last close left this object inactive, so it is switched on before its tween
        // restarts.
        video.Animation->gameObject()->SetActive(true);
        video.Animation->DORestart();
    }
    PlayClip(video.Audio);
}

void Smartphone_VideoApp::OnCompleteClose() {
    Smartphone_App::OnCompleteClose();
    StopTweenAnimation();
}

void Smartphone_VideoApp::StopTweenAnimation() {
    if (_currentVideo < 0) return;
    if (const auto& animation = _possibleVideos[_currentVideo].Animation)
        animation->gameObject()->SetActive(false);
}

}  // namespace Tumblewick::Games::Smartphone
