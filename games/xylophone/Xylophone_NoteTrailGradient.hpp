// The streak above a falling note: it stretches with the speed of the song column and vanishes when
// the column stands still; its length follows the note's width on narrower or wider keys.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick::Games::Xylophone {

class Xylophone_Manager;

class Xylophone_NoteTrailGradient : public engine::Component {
  public:
    // Scene-set.
    float _maxNoteVelocity = 600;  // canvas units per second for the full length
    engine::Handle<engine::RectTransform> _note;
    float _originalNoteWidth = 0;

    void Start() override;
    void Update() override;

  private:
    engine::Routine FitToNote();

    float _lastYPosition = 0;
    float _currentNoteWidth = 0;
    engine::Handle<Xylophone_Manager> _manager;
};

}  // namespace Tumblewick::Games::Xylophone
