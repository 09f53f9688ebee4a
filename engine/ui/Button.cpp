/*
 * Turns a left click on an active, interactable button into its onClick event.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
