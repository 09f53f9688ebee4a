// The games scroll's size effect.
#include "shell/menu/Menu_GamesScrollScale.hpp"

namespace Tumblewick {

// Awake keeps the authored maxScale and lowers it to minScale, and Activate tweens it back from
// its current value.
void Menu_GamesScrollScale::Awake() {
    if (!_scrollSnap) return;
    _realMax = _scrollSnap->maxScale;
    _scrollSnap->maxScale = _scrollSnap->minScale;
}

void Menu_GamesScrollScale::Activate() {
    if (!_scrollSnap) return;
    // The earlier tween is stopped so that two never write maxScale together.
    if (_activateTween) _activateTween->Kill(false);
    // The callbacks hold this handle instead of the component and test it on every use.
    engine::Handle<engine::ScrollSnap> snap = _scrollSnap;
    _activateTween = engine::Tween::To<float>([snap] { return snap ? snap->maxScale : 1.0f; },
                                              [snap](float value) {
                                                  if (snap) snap->maxScale = value;
                                              },
                                              _realMax, 0.5f);
}

void Menu_GamesScrollScale::OnDestroy() {
    if (_activateTween) _activateTween->Kill(false);
}

}  // namespace Tumblewick
