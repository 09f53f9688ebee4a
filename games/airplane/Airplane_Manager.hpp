// The airplane game: the child steers a plane through drifting balloons and catches those that show
// the round's objective (a text, a picture or a colour from the category picked in the menu). A right
// balloon adds a point, a wrong one takes one away; the points target ends the round through the
// base's end of round. First play is a demonstration round with a fixed category, then the menu opens.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/tween/Tween.hpp"
#include "games/airplane/Airplane_ObjectiveCategory.hpp"
#include "shell/fx/TweenAnimations.hpp"
#include "shell/game/TumblewickBaseGame.hpp"

namespace Tumblewick::Games::Airplane {

class Airplane_Airplane;
class Airplane_BalloonGestor;
class Airplane_ObjectiveFrame;
class Airplane_ChangeCategoryButton;
class Airplane_Locutions;

class Airplane_Manager : public TumblewickBaseGame {
  public:
    static constexpr const char* kSayColorInvokeName = "SayObjectiveColor";

    // Scene-set.
    engine::Handle<Airplane_BalloonGestor> BalloonGestor;
    engine::Handle<Airplane_Airplane> _airplane;
    engine::Handle<Airplane_ObjectiveFrame> _objectiveFrame;
    int PointsTarget = 3;
    Airplane_ObjectiveCategoryPtr _firstTutorialCategory;
    engine::Handle<Airplane_ChangeCategoryButton> _changeCategoryButton;
    engine::Handle<TweenAnimations> _categorySelectionMenuTweenAnimations;
    std::vector<Airplane_ColorPtr> _colors;
    engine::Handle<Airplane_Locutions> Locutions;
    float _timeToSayColorWhenNeeded = 1;
    std::vector<std::string> _tapAirplaneTutorialVoiceKeys;

    // Balloons react to the plane only while this is on.
    bool CollisionEnabled = false;

    // None while the category menu waits for a choice.
    const Airplane_ObjectiveCategoryPtr& CurrentCategory() const { return _currentCategory; }
    bool SelectingCategory() const { return !_currentCategory; }
    bool RoundCompleted() const { return _roundCompleted; }
    bool InFirstTutorial() const { return _inFirstTutorial; }

    void StartGame() override;
    void SetInputEnabled(bool enabled) override;
    void RemindTutorial() override;

    void OpenCategorySelectionMenu(bool doAirplaneExitAnimation);
    void SetCategory(Airplane_ObjectiveCategoryPtr category) { _currentCategory = std::move(category); }
    void SetChangeCategoryButtonIcon(std::shared_ptr<engine::Sprite> categorySprite,
                                     engine::Color categoryColor);
    void SetCollisionEnabled(bool enabled) { CollisionEnabled = enabled; }
    void SetRoundCompleted(bool completed) { _roundCompleted = completed; }
    void AddCorrectInput();
    void AddIncorrectInput();

    // The objectives of the round (see the .cpp for how each is drawn).
    void ChooseCurrentObjective();
    const std::string& GetCorrectString() const { return _currentObjectiveString; }
    std::string GetIncorrectString() const;
    Airplane_ObjectiveSpritePtr GetCorrectSprite() const;
    Airplane_ObjectiveSpritePtr GetIncorrectSprite() const;
    const Airplane_Color& GetCorrectSpriteColor() const;
    const Airplane_Color& GetCorrectColor() const;
    const Airplane_Color& GetIncorrectColor() const;
    const Airplane_Color& GetRandomColor() const;
    const Airplane_Color& GetRandomColor(engine::Color forbiddenColor) const;
    // Whether the category has anything a wrong balloon can show; when not, every balloon is right.
    bool HasIncorrectObjective() const;
    engine::Routine AnimateAndInitializeObjectiveFrame();
    // Says the round's objective.
    void PlayCurrentObjectiveSound();

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine GameloopRoutine();
    engine::Routine StartAnimations();
    engine::Routine EndAnimations();
    engine::Routine OpenCategorySelectionMenuRoutine(bool doAirplaneExitAnimation);
    engine::Routine TutorialRoutine();
    engine::Routine RemindObjectiveAndTutorial();
    void StopSpawning();
    void ShowChangeCategoryButton(bool show);
    std::string CurrentNameKey() const;
    static bool ScreenTouched();

    Airplane_ObjectiveCategoryPtr _currentCategory;
    std::string _currentObjectiveString, _lastObjectiveString;
    Airplane_ObjectiveSpritePtr _currentObjectiveSprite, _lastObjectiveSprite;
    Airplane_ColorPtr _currentObjectiveSpriteColor;
    Airplane_ColorPtr _currentObjectiveColor, _lastObjectiveColor;
    bool _roundCompleted = false;
    bool _roundInterrumptedToChangeCategory = false;
    // From the menu's opening until its closing steps have run.
    bool _categoryMenuOpen = false;
    engine::Vec3 _initialAirplanePosition;
    engine::TweenPtr _tutorialAirplaneTween;
};

}  // namespace Tumblewick::Games::Airplane
