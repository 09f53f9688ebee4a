// The doodle pad's game: no rounds and no goal, the child draws and erases freely. It opens with a
// spoken and shown invitation (input off until it is over), praises now and then when a stroke ends,
// and runs the first-play tutorial (five strokes, then the eraser), which is also the idle reminder.
// The controls reach the canvas and the scratch sound through it.
#pragma once
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/doodlepad/DoodlePad_Drawing.hpp"
#include "games/doodlepad/DoodlePad_GameSounds.hpp"
#include "shell/fx/ReactionParticles.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::DoodlePad {

class DoodlePad_Manager : public TumblewickBaseGame {
  public:
    // Scene-set, before the creation steps run.
    engine::Handle<DoodlePad_Drawing> _drawing;
    engine::Handle<DoodlePad_GameSounds> _gameSounds;
    float _probabilityOfCorrectVoiceSound = 10;  // per cent of strokes that end with a reaction
    engine::Handle<ReactionParticles> _reactionParticles;
    std::string _letsDrawTextKey;
    engine::Handle<engine::RectTransform> _drawingAreaRect;
    engine::Handle<engine::RectTransform> _eraserControllerRect;
    int _linesToDrawInTutorial = 5;
    std::string _letsDrawVoiceKey;
    std::string _youCanEraseVoiceKey;

    void StartGame() override;
    void RemindTutorial() override;

    void SetDrawing(bool isDrawing, int pointerId = DoodlePad_Drawing::kPrimaryPointer);
    void SetErasing(bool isErasing);
    void SetBrushColor(engine::Color color);
    void SetSoundEffect(engine::Vec3 point);

    int linesDrawnInTutorial() const { return _linesDrawnInTutorial; }
    bool inFirstTutorial() const { return _inFirstTutorial; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine StartRoutine();
    engine::Routine TutorialRoutine();
    engine::Routine ReactionRoutine();
    void StartedDrawing();
    void StoppedDrawing();

    std::string _letsDrawText;
    int _linesDrawnInTutorial = 0;
};

}  // namespace Tumblewick::Games::DoodlePad
