/*
 * Runs the drawing game as coroutines fed by the canvas's two stroke events. StartGame fetches the
 * caption and starts the invitation, which turns input on at its end and, on a first play, hands
 * over to the tutorial. When a stroke stops, IsInTutorialRoutine decides whether it advances the
 * tutorial's count or draws lots for praise. The Set methods pass the controls' calls on and do
 * nothing when their handle is empty.
 */
#include "games/doodlepad/DoodlePad_Manager.hpp"

#include "engine/core/Random.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "services/localization/Localization.hpp"

namespace Tumblewick::Games::DoodlePad {

void DoodlePad_Manager::Awake() {
    TumblewickBaseGame::Awake();
    _linesDrawnInTutorial = 0;
    if (_drawing) {
        _drawing->OnStartedDrawing.Add(this, &DoodlePad_Manager::StartedDrawing);
        _drawing->OnStoppedDrawing.Add(this, &DoodlePad_Manager::StoppedDrawing);
    }
}

void DoodlePad_Manager::OnDestroy() {
    // The handlers are bound to this object, so they come off before it is gone; Awake hooked them
    // up under the same check.
    if (_drawing) {
        _drawing->OnStartedDrawing.Remove(this, &DoodlePad_Manager::StartedDrawing);
        _drawing->OnStoppedDrawing.Remove(this, &DoodlePad_Manager::StoppedDrawing);
    }
    TumblewickBaseGame::OnDestroy();
}

void DoodlePad_Manager::StartGame() {
    auto* texts = Quenzibo::Localization::Instance();
    _letsDrawText = texts ? texts->GetText(_letsDrawTextKey) : std::string();
    StartCoroutine(StartRoutine());
}

void DoodlePad_Manager::RemindTutorial() {
    StartCoroutine(TutorialRoutine());
}

engine::Routine DoodlePad_Manager::StartRoutine() {
    PlayVoiceSound(_letsDrawVoiceKey, false);
    co_await ShowCenteredText(_letsDrawText, nullptr);
    SetInputEnabled(true);
    if (_inFirstTutorial) StartCoroutine(TutorialRoutine());
}

void DoodlePad_Manager::StartedDrawing() {
    RegisterInteraction();
}

void DoodlePad_Manager::StoppedDrawing() {
    RegisterInteraction();
    if (IsInTutorialRoutine) {
        ++_linesDrawnInTutorial;
        return;
    }
    bool bursting = _reactionParticles && _reactionParticles->IsPlaying();
    // With the default chance of 10 a draw of 9 praises and a draw of 10 does not; a chance of 0
    // cannot beat any draw. A burst still playing rules out a second one.
    if (!bursting && _probabilityOfCorrectVoiceSound > static_cast<float>(engine::Random::Range(0, 100)))
        StartCoroutine(ReactionRoutine());
}

engine::Routine DoodlePad_Manager::ReactionRoutine() {
    PlayCorrectVoiceSound();
    if (_reactionParticles) _reactionParticles->Play();
    // TutorialRoutine awaits this routine, so the wait keeps the eraser hint from talking over the
    // praise.
    co_await engine::WaitWhile([this] { return IsPlayingVoiceSound(); });
}

engine::Routine DoodlePad_Manager::TutorialRoutine() {
    IsInTutorialRoutine = true;
    auto screenPoint = [](const engine::Handle<engine::RectTransform>& rect) {
        if (!rect) return engine::Vec3{};
        engine::Vec2 p =
            engine::RectTransformUtility::WorldToScreenPoint(nullptr, rect->transform()->position());
        return engine::Vec3{p.x, p.y, 0};
    };
    engine::Vec3 drawingPoint = screenPoint(_drawingAreaRect);
    // The routine also runs as a reminder, so strokes counted in an earlier run must not shorten
    // this one.
    _linesDrawnInTutorial = 0;
    auto drawing = [this] { return _drawing && _drawing->IsDrawing(); };
    while (_linesDrawnInTutorial < _linesToDrawInTutorial) {
        if (_tutorialHand) _tutorialHand->AlternateHorizontalAndVerticalMovement(drawingPoint, 2, true);
        // The loop only follows the strokes: the count it tests is raised by StoppedDrawing. The
        // hand goes away as a stroke begins and comes back on the next pass if strokes are still
        // due.
        co_await engine::WaitUntil([drawing] { return drawing(); });
        float fade = _tutorialHand ? _tutorialHand->TimeToFade : 0;
        if (_tutorialHand) _tutorialHand->Hide();
        co_await engine::WaitForSeconds(fade);
        co_await engine::WaitWhile([drawing] { return drawing(); });
    }
    co_await ReactionRoutine();
    PlayVoiceSound(_youCanEraseVoiceKey, false);
    if (_tutorialHand)
        _tutorialHand->Show(screenPoint(_eraserControllerRect),
                            TutorialHand::TutorialHandVisual::MoveHorizontal);
    co_await engine::WaitUntil([this] { return _drawing && _drawing->IsErasing(); });
    if (_tutorialHand) _tutorialHand->Hide();
    // Reached only after the eraser was used; a reminder outside the first play leaves the saved
    // flag alone.
    if (_inFirstTutorial) SetFirstTutorialCompleted();
    IsInTutorialRoutine = false;
}

void DoodlePad_Manager::SetDrawing(bool isDrawing, int pointerId) {
    if (_drawing) _drawing->SetDrawing(isDrawing, pointerId);
}

void DoodlePad_Manager::SetErasing(bool isErasing) {
    if (_drawing) _drawing->SetErasing(isErasing);
}

void DoodlePad_Manager::SetBrushColor(engine::Color color) {
    if (_drawing) _drawing->SetBrushColor(color);
}

void DoodlePad_Manager::SetSoundEffect(engine::Vec3 point) {
    if (_gameSounds) _gameSounds->SetSoundEffect(point);
}

}  // namespace Tumblewick::Games::DoodlePad
