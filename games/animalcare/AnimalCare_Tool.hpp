// A tool of the animal-care game that the child drags from its place at the screen's edge over the
// animal: it slides in for its phase, follows the finger while held, glides home when let go before
// its job is done, and tells the manager when its phase is over. The kinds differ in what they do over
// a body part and in what ends their phase.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"
#include "shell/fx/AnchoredPositionTweenAnimations.hpp"
#include "shell/fx/FollowPointer.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_AnimalPart;
class AnimalCare_Manager;

class AnimalCare_Tool : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _image;
    engine::Handle<FollowPointer> _followPointer;
    engine::Handle<AnchoredPositionTweenAnimations> _tweenAnimations;  // its showing position is home
    float _timeToReturnToInitialPosOnDrop = 0.15f;
    std::vector<std::string> _tutorialGrabVoiceKeys;
    std::vector<std::string> _tutorialUseVoiceKeys;
    std::vector<std::string> _correctVoiceKeys;

    bool Grabbed() const { return _grabbed; }
    bool HasCompletedObjective() const { return _hasCompletedObjective; }
    AnimalCare_AnimalPart* animalPart() const { return _animalPart.get(); }

    // Slides in and starts the phase check; answers the show sequence.
    engine::SequencePtr Enable();
    // Lets go, stops the check and slides out; answers the hide sequence.
    engine::SequencePtr Disable();
    void Tutorial_PlayGrabVoiceAudio();
    void Tutorial_PlayUseVoiceAudio();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    virtual void Grab();
    virtual void Drop();
    virtual void Initialize() {}
    virtual void StartToolEffect(AnimalCare_AnimalPart* animalPart) { _animalPart = animalPart; }
    virtual void StopToolEffect() {}

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Waits until the phase's job is done, then completes the objective and starts the next phase.
    virtual engine::Routine AdvancePhaseCheck() = 0;
    // The manager's celebration, the praise, and the objective marked met.
    void CompleteObjective();
    AnimalCare_Manager* Manager();

    engine::Handle<AnimalCare_AnimalPart> _animalPart;

  private:
    void KillReturn();

    engine::Coroutine _advancePhaseCheckRoutine;
    engine::SequencePtr _returnToInitialPositionSequence;
    bool _grabbed = false;
    bool _hasCompletedObjective = false;
    engine::Handle<AnimalCare_Manager> _manager;
};

}  // namespace Tumblewick::Games::AnimalCare
