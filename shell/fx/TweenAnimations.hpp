// Show and hide animations for any panel, label or icon, built as tween sequences: a show jumps the
// property to its hidden value, tweens it to its shown value and, with a lifetime, waits and hides
// again within the same sequence; a hide tweens it back. Variants each animate one property.
// Callers may wait for a returned sequence's duration and read IsAnimating.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"

namespace Tumblewick {

class TweenAnimations : public engine::Component {
  public:
    bool _hideInstantlyOnAwake = false;
    // Deactivate the object when a hide completes, activate it when a show starts.
    bool _disableOnHide = false;
    // A show is followed by a hide after `_lifetime` seconds.
    bool _hasLifetime = false;
    float _lifetime = 0.25f;
    engine::Ease _showingEase = engine::Ease::OutBack;
    float ShowingDuration = 0.5f;
    engine::Ease _hidingEase = engine::Ease::InBack;
    float HidingDuration = 0.5f;

    // Kills the current show and hide sequences, completing them first when asked. IsAnimating is left
    // as it is: it clears when the next animation completes.
    virtual void Kill(bool complete);
    virtual engine::SequencePtr DoShowAnimation(bool instant) = 0;
    virtual engine::SequencePtr DoHideAnimation(bool instant) = 0;

    engine::SequencePtr ShowInstantly() { return DoShowAnimation(true); }
    engine::SequencePtr HideInstantly() { return DoHideAnimation(true); }
    bool IsAnimating() const { return _isAnimating; }

    void Awake() override;
    void OnDestroy() override;

  protected:
    // The shared shape of every variant's show and hide around the tween of its property (which may be
    // null when the variant's target is missing: the sequence then only runs its callbacks).
    engine::SequencePtr BuildShowSequence(bool instant, engine::TweenPtr showTween);
    engine::SequencePtr BuildHideSequence(engine::TweenPtr hideTween);
    float showDuration(bool instant) const { return instant ? 0 : ShowingDuration; }
    float hideDuration(bool instant) const { return instant ? 0 : HidingDuration; }

    // When a show starts: jump to the hidden value (variants that start from where they are do not).
    virtual void OnShowStarted() {}
    // When the property has reached its shown value.
    virtual void OnShown() {}
    virtual void OnHideStarted() {}

  private:
    engine::SequencePtr _currentShowAnimationSequence;
    engine::SequencePtr _currentHideAnimationSequence;
    bool _isAnimating = false;
};

}  // namespace Tumblewick
