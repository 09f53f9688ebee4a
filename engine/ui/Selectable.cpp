/*
 * Works out a control's visual state from pointer flags and the interactable switches, and fades
 * the target graphic to the matching colour. The pointer handlers only set flags; Update compares
 * the resulting state with shown_ and starts a fade when they differ. Enabling applies the state
 * at once, without a fade.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::GroupsAllowInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests sets the priority: Disabled beats the pointer flags. Pressed needs
    // the button down and the pointer inside, so dragging off a held control shows Normal, and
    // coming back shows Pressed again.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::target() const {
    // Can be null when neither is present, so callers check the result.
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled while held does not come back pressed or highlighted.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = target(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(colors.normalColor, 0, true, true);
    shown_ = SelectionState::Normal;
}

// Polled, so that the interactable switch and canvas groups take effect without a notice.
void Selectable::Update() {
    if (currentSelectionState() != shown_) ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
    // Recorded before the early return; otherwise a control without a tint or graphic would call
    // this again on every Update.
    shown_ = currentSelectionState();
    Graphic* g = target();
    if (transition != Transition::ColorTint || !g) return;
    Color c = colors.normalColor;
    switch (shown_) {
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    // Alpha is scaled too: a multiplier of 2 takes the disabled colour's 0.5 alpha to 1.
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
         c.a * colors.colorMultiplier};
    g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    // Other buttons neither press nor release the control.
    if (e.button == PointerEventData::InputButton::Left) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    // pointerDown_ is left set, which lets a held control return to Pressed when the pointer comes
    // back.
    pointerInside_ = false;
}

}  // namespace engine
