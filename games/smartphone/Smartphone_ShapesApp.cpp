#include "games/smartphone/Smartphone_ShapesApp.hpp"

namespace Tumblewick::Games::Smartphone {

void Smartphone_ShapesApp::OnStartOpen() {
    Smartphone_App::OnStartOpen();
    _currentShape = PickAnother(_shapes, _lastShape);
    if (_currentShape < 0) return;
    const Smartphone_Shape& shape = _shapes[_currentShape];
    if (_image) _image->setSprite(shape.Sprite);
    if (_setText) _setText->SetTextCode(shape.NameKey);
    if (shape.Particles) shape.Particles->Play();
}

void Smartphone_ShapesApp::OnCompleteOpen() {
    Smartphone_App::OnCompleteOpen();
    StartCoroutine(SayShapeAndClose());
}

engine::Routine Smartphone_ShapesApp::SayShapeAndClose() {
    if (_currentShape >= 0) {
        const Smartphone_Shape shape = _shapes[_currentShape];
        for (int i = 0; i < shape.OnOpenAudioRepetitions; ++i) {
            if (i > 0) co_await engine::WaitForSeconds(shape.TimeBetweenRepetitions);
            PlayClip(shape.OnOpenAudioClip);
        }
        co_await engine::WaitForSeconds(shape.TimeBetweenSoundAndVoiceClips);
        // A name without a clip is not waited for: the app still closes, and the phone's input
        // comes back with it.
        Clip voice = VoiceClip(shape.LocalizedAudioKey);
        if (PlayClip(voice)) co_await engine::WaitForSeconds(voice->length());
    }
    Close();
}

}  // namespace Tumblewick::Games::Smartphone
