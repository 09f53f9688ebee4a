// The shared behaviour of the tools: showing and hiding, grabbing and dropping, the glide home.
#include "games/animalcare/AnimalCare_Tool.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiShortcuts.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"

namespace Tumblewick::Games::AnimalCare {

// Looks the manager up on first use and keeps the handle; an empty handle is looked up again on
// the next call. The result can be null, so callers test it.
AnimalCare_Manager* AnimalCare_Tool::Manager() {
    if (!_manager) _manager = TumblewickBaseGame::InstanceAs<AnimalCare_Manager>();
    return _manager.get();
}

void AnimalCare_Tool::Awake() {
    gameObject()->SetActive(false);
    if (_tweenAnimations) _tweenAnimations->HideInstantly();
}

void AnimalCare_Tool::OnDestroy() {
    KillReturn();
}

// Also drops the reference, so a second call finds nothing to stop. Grabbing, a new drop and
// destruction all go through here.
void AnimalCare_Tool::KillReturn() {
    if (_returnToInitialPositionSequence) _returnToInitialPositionSequence->Kill(false);
    _returnToInitialPositionSequence.reset();
}

// Clears the met objective first because one tool can serve two phases: the hose finishes Water
// with the flag set, and in Water2 a stale flag would stop Drop from gliding it home.
engine::SequencePtr AnimalCare_Tool::Enable() {
    _hasCompletedObjective = false;
    gameObject()->SetActive(true);
    Manager();
    Initialize();
    // A check left from an earlier phase is stopped, so two never run at once and advance the
    // phase twice.
    if (_advancePhaseCheckRoutine) StopCoroutine(_advancePhaseCheckRoutine);
    _advancePhaseCheckRoutine = StartCoroutine(AdvancePhaseCheck());
    if (_followPointer) _followPointer->setEnabled(false);
    return _tweenAnimations ? _tweenAnimations->DoShowAnimation(false) : nullptr;
}

// Drops first, so a tool still held when its phase ends, such as the treat, lets go of the finger
// and stops its effect. Returns null when there is no hide animation, and the tool is then put
// away at once.
engine::SequencePtr AnimalCare_Tool::Disable() {
    Drop();
    if (_advancePhaseCheckRoutine) StopCoroutine(_advancePhaseCheckRoutine);
    _advancePhaseCheckRoutine = {};
    engine::SequencePtr hide = _tweenAnimations ? _tweenAnimations->DoHideAnimation(false) : nullptr;
    // The callback runs after the slide, when the tool may be gone; the handle lets it check.
    engine::Handle<AnimalCare_Tool> self = this;
    auto put = [self] {
        if (!self) return;
        self->transform()->setLocalEulerZ(0);
        self->gameObject()->SetActive(false);
    };
    if (hide)
        hide->AppendCallback(put);
    else
        put();
    return hide;
}

void AnimalCare_Tool::OnPointerDown(engine::PointerEventData&) {
    AnimalCare_Manager* manager = Manager();
    // A tool on its way out (its phase over) is not taken again.
    if (manager && manager->InputEnabled() && manager->activeTool() == this) Grab();
}

void AnimalCare_Tool::OnPointerUp(engine::PointerEventData&) {
    AnimalCare_Manager* manager = Manager();
    if (manager && manager->InputEnabled()) Drop();
}

void AnimalCare_Tool::Grab() {
    if (_tweenAnimations) _tweenAnimations->Kill(false);
    engine::DOKill(transform());
    engine::DOKill(engine::RectTransform::Of(gameObject()));
    KillReturn();
    _grabbed = true;
    if (_followPointer) _followPointer->setEnabled(true);
    // The body parts under the finger hear it enter and leave.
    if (_image) _image->raycastTarget = false;
    AnimalCare_Manager* manager = Manager();
    if (!manager) return;
    manager->SetToolInUse(this);
    // The finger may already be over a body part when the tool is taken, so the effect starts
    // without waiting for it to enter one.
    if (AnimalCare_AnimalPart* part = manager->AnimalPartBeingPointedAt()) StartToolEffect(part);
}

void AnimalCare_Tool::Drop() {
    _grabbed = false;
    if (_followPointer) _followPointer->setEnabled(false);
    if (_image) _image->raycastTarget = true;
    // Disable also calls this on a tool that is not held, so only the tool in use clears the
    // manager's record.
    if (AnimalCare_Manager* manager = Manager(); manager && manager->ToolInUse() == this)
        manager->SetToolInUse(nullptr);
    StopToolEffect();
    if (_hasCompletedObjective || !_tweenAnimations) return;
    KillReturn();
    // Move and straightening run side by side, so both end after 0.15 s by default, not 0.3 s.
    _returnToInitialPositionSequence = engine::Sequence::Create();
    _returnToInitialPositionSequence
        ->Append(engine::DOAnchorPos(engine::RectTransform::Of(gameObject()),
                                     _tweenAnimations->ShowingPosition, _timeToReturnToInitialPosOnDrop))
        ->Join(engine::DOLocalRotate(transform(), 0, _timeToReturnToInitialPosOnDrop));
}

// Only marks the job done; the phase stays open until the tool's own check advances it, as when a
// clean animal's hose is still held.
void AnimalCare_Tool::CompleteObjective() {
    AnimalCare_Manager* manager = Manager();
    if (manager) {
        manager->CompleteObjective();
        manager->PlayVoiceSound(_correctVoiceKeys, false);
    }
    _hasCompletedObjective = true;
}

void AnimalCare_Tool::Tutorial_PlayGrabVoiceAudio() {
    if (AnimalCare_Manager* manager = Manager()) manager->PlayVoiceSound(_tutorialGrabVoiceKeys, true);
}

void AnimalCare_Tool::Tutorial_PlayUseVoiceAudio() {
    if (AnimalCare_Manager* manager = Manager()) manager->PlayVoiceSound(_tutorialUseVoiceKeys, true);
}

}  // namespace Tumblewick::Games::AnimalCare
