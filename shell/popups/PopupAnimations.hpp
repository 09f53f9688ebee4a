// The open and close animation of an app popup's panel: the open tweens restart on open and play
// backwards on close, the panel's group switches alpha, interactivity and touch blocking, scene event
// lists run at the four moments, and an opening waits while a scene transition runs. `IsOpen` holds from
// the start of the opening to the end of the closing, so whoever waits for a popup waits for its close.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Tumblewick {

class PopupAnimations : public engine::Component {
  public:
    using Tweens = std::vector<engine::Handle<engine::TweenAnimation>>;

    // Scene-set.
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    bool _disableOnClose = true;
    Tweens _openTweenComponents;
    Tweens _closeTweenComponents;  // only their durations count: the close plays the open tweens backwards
    engine::Event<> OnStartOpenEvents, OnCompleteOpenEvents, OnStartCloseEvents, OnCompleteCloseEvents;
    // Stored with the scene; RecomputeDurations is the editor's step that fills them.
    float OpenAnimationDuration = -1;
    float CloseAnimationDuration = -1;

    bool IsOpen() const { return _isOpen; }

    void OpenAnimations();
    void CloseAnimations();
    // The largest delay + duration of each list, -1 for an empty list.
    void RecomputeDurations();
    static float LongestDuration(const Tweens& tweens);

  protected:
    virtual void OnStartOpen();
    virtual void OnCompleteOpen();
    virtual void OnStartClose();
    virtual void OnCompleteClose();

  private:
    engine::Routine OpenRoutine();
    engine::Routine CloseRoutine();
    // An opening and a closing never run together: the newer one stops the other.
    void Run(engine::Routine routine);
    void SetGroup(float alpha, bool interactable, bool blocksRaycasts);

    bool _isOpen = false;
    engine::Coroutine running_;
};

}  // namespace Tumblewick
