// The animal-care game: each round one animal walks in dirty and the child washes it with the hose,
// soaps it, rinses it, brushes it and gives it a treat, one tool per phase; then it celebrates, the round
// ends, and the next animal of the list walks in while this one walks out. On first play, and after a
// reminder for the rest of that round, each tool's hint shows how to take it and use it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "engine/ui/Canvas.hpp"
#include "games/animalcare/AnimalCare_Animal.hpp"
#include "games/animalcare/AnimalCare_CleanableObjectsGestor.hpp"
#include "games/animalcare/AnimalCare_Phase.hpp"
#include "games/animalcare/AnimalCare_Tool.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::AnimalCare {

class AnimalCare_Manager : public TumblewickBaseGame {
  public:
    // The names a play script finds the animal in play and its head by.
    static constexpr const char* kAnimalInPlayName = "Animal";
    static constexpr const char* kHeadInPlayName = "AnimalHead";
    static constexpr float kEntranceMargin = 0.05f;

    // Scene-set.
    engine::Handle<engine::Canvas> Canvas;
    engine::Handle<AnimalCare_CleanableObjectsGestor> CleanableObjectsGestor;
    std::vector<engine::Handle<AnimalCare_Animal>> _possibleAnimals;
    std::vector<engine::Handle<AnimalCare_Tool>> _tools;  // by phase; one water tool for both washes
    std::vector<std::string> _startVoiceKeys;
    std::vector<std::string> _youCanDoItKeys;

    bool IsAnimalClean() const { return !CleanableObjectsGestor || CleanableObjectsGestor->IsClean(); }
    AnimalCare_Phase phase() const { return _phase; }
    bool isRoundCompleted() const { return _isRoundCompleted; }
    AnimalCare_Animal* animal() const { return _animal.get(); }
    AnimalCare_Tool* activeTool() const { return _activeTool.get(); }
    int currentAnimalIdx() const { return _currentAnimalIdx; }
    bool inFirstTutorial() const { return _inFirstTutorial; }
    AnimalCare_Tool* ToolInUse() const { return _toolInUse.get(); }
    AnimalCare_AnimalPart* AnimalPartBeingPointedAt() const { return _animalPartBeingPointedAt.get(); }

    void SetToolInUse(AnimalCare_Tool* tool) { _toolInUse = tool; }
    void SetAnimalPartBeingPointedAt(AnimalCare_AnimalPart* animalPart) {
        _animalPartBeingPointedAt = animalPart;
    }
    // Starts the move to the next phase.
    void AdvancePhase();
    // The animal celebrates the met objective; after brushing it also shines.
    void CompleteObjective();
    void PlayAnimalEatAnimation();
    void PlayAnimalIdleAnimation();

    void StartGame() override;
    void RemindTutorial() override;

    void Awake() override;

  private:
    engine::Routine GameLoop();
    engine::Routine SetUpRound();
    engine::Routine PhaseAdvance();
    engine::Routine ToolActivation();
    engine::Routine ToolTutorial(bool playYouCanDoItSound);
    void StartToolTutorial(bool playYouCanDoItSound);
    void NameInPlay(AnimalCare_Animal* animal, bool inPlay);

    bool _isRoundCompleted = false;
    AnimalCare_Phase _phase = AnimalCare_Phase::None;
    engine::Handle<AnimalCare_Tool> _activeTool;
    engine::Handle<AnimalCare_Animal> _animal;
    engine::Handle<AnimalCare_Animal> _lastAnimal;
    int _currentAnimalIdx = 0;
    engine::Handle<AnimalCare_Tool> _toolInUse;
    engine::Handle<AnimalCare_AnimalPart> _animalPartBeingPointedAt;
    engine::Coroutine _tutorialRoutine;
    engine::Handle<AnimalCare_Tool> _tutorialTool;  // the tool the running hint is for
    // The animals' and their heads' own names, given back when another animal is in play.
    std::vector<std::pair<std::string, std::string>> _ownNames;
};

}  // namespace Tumblewick::Games::AnimalCare
