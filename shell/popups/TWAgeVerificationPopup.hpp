// The app's parental gate: the shared gate with the app's popup animation, its digit buttons laid out
// when it opens, a spoken "ask a grown-up" prompt, and a timer that closes it after a minute without
// any touch (the pending adult action is then dropped).
#pragma once
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scheduler.hpp"
#include "services/parental/AgeVerification.hpp"
#include "shell/layout/AdaptiveFlexibleGridFitter.hpp"
#include "shell/popups/PopupAnimations.hpp"

namespace Tumblewick {

class TWAgeVerificationPopup : public Quenzibo::AgeVerification {
  public:
    // Scene-set.
    engine::Handle<PopupAnimations> _popupAnimations;
    float _secondsToCloseIfNoInteraction = 60;
    engine::Handle<Quarrow::AdaptiveFlexibleGridFitter> _gridFitter;
    std::string _toContinueAskAGrownupVoiceKey;

    bool IsOpen() const { return _popupAnimations && _popupAnimations->IsOpen(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnOpen();
    void OnClose();
    engine::Routine CloseTimerRoutine();

    engine::Coroutine _closeTimerRoutine;
    float _lastInteractionTime = 0;
};

}  // namespace Tumblewick
