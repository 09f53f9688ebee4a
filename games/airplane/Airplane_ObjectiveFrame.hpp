// The objective panel in the corner: what the round asks for (a text, a picture or a balloon of a
// colour), its name, and the bar of the round's points. At a round start it flies to the centre,
// changes its content, says it and flies back; a reminder brings it to the centre again unchanged.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "games/airplane/Airplane_ObjectiveCategory.hpp"
#include "shell/fx/ScaleTweenAnimations.hpp"
#include "shell/fx/TweenAnimations.hpp"

namespace Tumblewick::Games::Airplane {

// A forward declaration is enough because this header names the manager just through a pointer and
// a Handle; source files that call its methods need its full header.
class Airplane_Manager;

// Three kinds of content share the panel: a text, a tinted picture and a balloon's colour. Each
// has an Initialize that returns nothing and an AnimateAndInitializeObjective that returns a
// sequence the caller can hold or chain.
class Airplane_ObjectiveFrame : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Image> _pointsProgressImage;
    float _fillTweenDuration = 0.5f;
    engine::Ease _fillTweenEase = engine::Ease::OutQuad;
    std::string _newObjectiveAppearAudioClip;
    engine::Handle<engine::Text> _nameText;
    engine::Handle<ScaleTweenAnimations> _nameTextAnimations;
    engine::Handle<TweenAnimations> _canvasGroupTweenAnimations;
    engine::Handle<engine::RectTransform> _centerOfScreenReferenceRect;
    float _scaleAtCenter = 1.8f;
    float _timeAtCenter = 1.5f;
    float _toAndFromCenterDuration = 0.6f;
    engine::Ease _toAndFromCenterEase = engine::Ease::InOutQuad;
    float _objectiveRectScaleDuration = 0.5f;
    engine::Handle<engine::Text> _objectiveText;
    engine::Handle<engine::Image> _objectiveImage;
    engine::Handle<engine::RectTransform> _objectiveBalloon;
    engine::Handle<engine::Image> _objectiveBalloonColorImage;

    // The field is private, so outside code can read the count here but has to change it through
    // AddPoints or SubstractPoints.
    int PointsCount() const { return _pointsCount; }

    void Initialize(const std::string& nameKey, bool instant);
    void SetAndShowNameText(const std::string& nameKey);
    // A string alone picks this overload; a string with a bool picks the name overload above.
    // Giving `instant` a default value would make every one-string call ambiguous.
    void Initialize(const std::string& objectiveString);
    void Initialize(const std::string& objectiveSprite, engine::Color objectiveSpriteColor,
                    const std::string& nameKey);
    void Initialize(engine::Color objectiveColor, const std::string& nameKey);
    engine::SequencePtr AnimateAndInitializeObjective(const std::string& objectiveString);
    engine::SequencePtr AnimateAndInitializeObjective(const std::string& objectiveSprite,
                                                      engine::Color objectiveSpriteColor,
                                                      const std::string& nameKey);
    engine::SequencePtr AnimateAndInitializeObjective(engine::Color objectiveColor,
                                                      const std::string& nameKey);
    engine::SequencePtr AnimateObjective(const std::string& nameKey, bool playObjectiveSound);
    void AddPoints(int amount);
    // A loss takes the same path as a gain, with a negative amount, so AddPoints has to cope with
    // values below zero.
    void SubstractPoints() { AddPoints(-1); }
    void FadeIn();
    void FadeOut();
    void InstantlyScaleDownObjectiveRects();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The content change comes in as a function so that it can run later, in the middle of the
    // sequence. Whatever it captures has to live until then: strings that arrive by const
    // reference need copying into it.
    engine::SequencePtr ShowObjectiveSequence(std::function<void()> changeContent);
    engine::SequencePtr DoMoveToCenter();
    engine::SequencePtr DoScaleObjectiveRects(float scale, float duration, engine::Ease ease);
    engine::SequencePtr DoMoveToCorner();
    engine::Routine FadeOutRoutine();
    void ShowContent(bool text, bool image, bool balloon);
    Airplane_Manager* Manager();

    int _pointsCount = 0;
    engine::Vec3 _cornerPosition;
    // Held as members so that a running animation can still be reached after the call that started
    // it has returned.
    engine::SequencePtr _animatedInitializationSequence;
    engine::SequencePtr _currentAnimationSequence;
    engine::TweenPtr _pointsProgressTween;
    engine::Handle<Airplane_Manager> _manager;
};

}  // namespace Tumblewick::Games::Airplane
