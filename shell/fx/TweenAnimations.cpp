#include "shell/fx/TweenAnimations.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"

namespace Tumblewick {

void TweenAnimations::Awake() {
    if (_hideInstantlyOnAwake) DoHideAnimation(true);
}

void TweenAnimations::OnDestroy() {
    Kill(false);
}

void TweenAnimations::Kill(bool complete) {
    // The show first: a hide nested in it dies with it.
    if (_currentShowAnimationSequence) _currentShowAnimationSequence->Kill(complete);
    if (_currentHideAnimationSequence && _currentHideAnimationSequence->IsActive() &&
        !_currentHideAnimationSequence->IsNested())
        _currentHideAnimationSequence->Kill(complete);
}

engine::SequencePtr TweenAnimations::BuildShowSequence(bool instant, engine::TweenPtr showTween) {
    auto sequence = engine::Sequence::Create();
    engine::Targeting(sequence, this);
    _currentShowAnimationSequence = sequence;
    sequence->OnStart([this] {
        _isAnimating = true;
        OnShowStarted();
        if (_disableOnHide) gameObject()->SetActive(true);
    });
    if (showTween) sequence->Append(showTween->SetEase(_showingEase));
    if (_hasLifetime) {
        // Shown for the lifetime only: the hide that follows takes the shown state away again, so the
        // end of the whole sequence is not a shown state.
        sequence->AppendCallback([this] { OnShown(); });
        sequence->AppendInterval(instant ? 0 : _lifetime);
        sequence->Append(DoHideAnimation(instant));
        sequence->OnComplete([this] { _isAnimating = false; });
    } else {
        sequence->OnComplete([this] {
            OnShown();
            _isAnimating = false;
        });
    }
    return sequence;
}

engine::SequencePtr TweenAnimations::BuildHideSequence(engine::TweenPtr hideTween) {
    auto sequence = engine::Sequence::Create();
    engine::Targeting(sequence, this);
    _currentHideAnimationSequence = sequence;
    sequence->OnStart([this] {
        _isAnimating = true;
        OnHideStarted();
    });
    if (hideTween) sequence->Append(hideTween->SetEase(_hidingEase));
    sequence->OnComplete([this] {
        if (_disableOnHide) gameObject()->SetActive(false);
        _isAnimating = false;
    });
    return sequence;
}

}  // namespace Tumblewick
