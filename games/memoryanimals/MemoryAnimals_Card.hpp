// One picture card of the memory game: face down or face up (exactly one face shown), turned with a
// squeeze of its width and a flip sound, dealt from the dealer's hand and collected back to it, and a
// found pair's bounce and sparkles. A press the card accepts goes to the memory game.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"

namespace Tumblewick::Games::MemoryAnimals {

class MemoryAnimals_Manager;

class MemoryAnimals_Card : public engine::Component, public engine::IPointerDownHandler {
  public:
    static constexpr const char* kPictureLabelPrefix = "Picture_";

    // Scene-set.
    engine::Handle<engine::GameObject> _backSide;
    engine::Handle<engine::GameObject> _frontSide;
    engine::Handle<engine::Image> IconImage;
    float FlipDuration = 0.5f;
    std::string _flipAudioClip;
    engine::Handle<engine::ParticleSystem> _particles;
    // Always shown, named "Picture_" + the card's picture, so a script reading the tree finds pairs.
    engine::Handle<engine::GameObject> _pictureLabel;
    int _idx = 0;

    // A new round's picture: face down at once, neither found nor checking.
    void Initialize(const std::string& picture);
    void ShowFrontSide(bool instant);
    void ShowBackSide(bool instant);
    void SetFound(bool found);
    void SetChecking(bool checking) { _checking = checking; }
    bool IsEqualTo(const MemoryAnimals_Card& other) const { return _picture == other._picture; }
    // Whether a press counts now: input on, not turning, found or checking, and during the tutorial
    // only the card the hand points at.
    bool ValidInput() const;
    void DoAppearAnimation(engine::Transform* hand);
    void DoDisappearAnimation(engine::Transform* hand);

    bool Found() const { return _found; }
    bool Checking() const { return _checking; }
    bool IsAnimating() const { return _isAnimating; }
    bool IsFaceUp() const { return _frontSide && _frontSide->activeSelf(); }
    int Idx() const { return _idx; }
    const std::string& picture() const { return _picture; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

  private:
    void Flip(bool toFront, bool instant);
    void ShowFace(bool front);
    // Stops what the card's transform is doing, finishing it.
    void CompleteTweens();

    engine::Handle<MemoryAnimals_Manager> _manager;
    std::string _picture;
    bool _found = false;
    bool _checking = false;
    bool _isAnimating = false;
    engine::SequencePtr _currentAnimationSequence;
    engine::TweenPtr _foundFeedbackPunchTween;
};

}  // namespace Tumblewick::Games::MemoryAnimals
