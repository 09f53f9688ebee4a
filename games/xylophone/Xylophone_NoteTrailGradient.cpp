// A note's speed streak.
#include "games/xylophone/Xylophone_NoteTrailGradient.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "games/xylophone/Xylophone_Manager.hpp"

namespace Tumblewick::Games::Xylophone {

void Xylophone_NoteTrailGradient::Start() {
    _manager = TumblewickBaseGame::InstanceAs<Xylophone_Manager>();
    // Starting from the column's present position keeps the first Update from reading the distance
    // from 0 as speed.
    if (_manager) _lastYPosition = _manager->SongHolderYPosition();
    StartCoroutine(FitToNote());
}

engine::Routine Xylophone_NoteTrailGradient::FitToNote() {
    // The width is read at the end of the frame, so sizes set during the frame count.
    co_await engine::WaitForEndOfFrame();
    if (!_note) co_return;
    _currentNoteWidth = _note->rect().width;
    if (_currentNoteWidth == _originalNoteWidth || _originalNoteWidth <= 0) co_return;
    auto* rect = engine::RectTransform::Of(gameObject());
    engine::Vec2 offset = rect->offsetMax();
    // Only the top offset is scaled: 300 on a note half its original width becomes 150.
    rect->setOffsetMax({offset.x, offset.y * (_currentNoteWidth / _originalNoteWidth)});
}

void Xylophone_NoteTrailGradient::Update() {
    if (!_manager || _maxNoteVelocity <= 0) return;
    float y = _manager->SongHolderYPosition();
    float dt = engine::Time::deltaTime();
    // A frame without time (paused game) keeps the streak as it was.
    if (dt > 0) {
        float speed = std::abs(y - _lastYPosition) / dt;
        // A speed of 300 with a maximum of 600 gives 0.5; the cap holds the scale at 1.
        transform()->setLocalScale({1, std::min(speed, _maxNoteVelocity) / _maxNoteVelocity, 1});
    }
    // Stored even when no time passed, so a move made while paused is not counted as speed later.
    _lastYPosition = y;
}

}  // namespace Tumblewick::Games::Xylophone
