// The airplane game's spoken instruction, put together from separate clips: "fly the plane to catch
// the" + "balloon" + "with a" + the objective (a colour goes before "balloon"), and after a wrong
// balloon a description of what it had followed by the instruction opened by "only catch the".
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "games/airplane/Airplane_ObjectiveCategory.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Manager;
class Airplane_Balloon;

class Airplane_Locutions : public engine::Component {
  public:
    // Scene-set voice keys.
    std::string _flyThePlaneToCatchTheVoiceKey;
    std::string _onlyCatchTheVoiceKey;
    std::string _withAVoiceKey;
    std::string _balloonVoiceKey;
    std::string _thisBalloonIsVoiceKey;
    std::string _thisBalloonHasAVoiceKey;

    // A wrong balloon's description and the repeated instruction are under way.
    bool PlayingWrongBalloonVoiceSound = false;
    // The description part (its opening and the balloon's own name) is under way.
    bool PlayingBalloonHasAVoiceSound = false;

    // The catch instruction; the demonstration runs it as a routine of the manager.
    engine::Routine PlayCatchBalloonVoiceSound();
    void PlayWrongBalloonVoiceSound(Airplane_Balloon* wrongBalloon);
    void InterruptAllSoundRoutines();
    engine::Routine English_PlayCatchBalloonVoiceSoundRoutine(bool only);
    engine::Routine English_Color_PlayCatchBalloonVoiceSoundRoutine(bool only);

    void Update() override;

  private:
    engine::Routine PlayWrongBalloonVoiceSoundRoutine(engine::Handle<Airplane_Balloon> wrongBalloon);
    Airplane_Manager* Manager();
    engine::Routine Say(std::string key);

    engine::Handle<Airplane_Manager> _manager;
};

}  // namespace Tumblewick::Games::Airplane
