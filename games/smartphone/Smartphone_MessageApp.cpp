#include "games/smartphone/Smartphone_MessageApp.hpp"

namespace Tumblewick::Games::Smartphone {

engine::ParticleSystem* Smartphone_MessageApp::CurrentParticles() const {
    if (_currentEmoji < 0 || _currentEmoji >= static_cast<int>(_possibleEmojis.size())) return nullptr;
    return _possibleEmojis[_currentEmoji].Particles.get();
}

void Smartphone_MessageApp::OnStartOpen() {
    Smartphone_TweenAnimationApp::OnStartOpen();
    _currentEmoji = PickAnother(_possibleEmojis, _lastShape);
    if (_currentEmoji < 0) return;
    const Smartphone_MessageEmoji& emoji = _possibleEmojis[_currentEmoji];
    if (_emojiImage) {
        _emojiImage->setSprite(emoji.Sprite);
        _emojiImage->color = emoji.Color;
    }
    Invoke("PlayEmojiParticles", _timeForParticles, [this] {
        if (engine::ParticleSystem* particles = CurrentParticles()) particles->Play();
    });
}

void Smartphone_MessageApp::OnCompleteClose() {
    Smartphone_TweenAnimationApp::OnCompleteClose();
    if (engine::ParticleSystem* particles = CurrentParticles()) particles->Clear();
}

}  // namespace Tumblewick::Games::Smartphone
