// Base of the controls a pointer works: the interactable switch (also off when a canvas group above
// says so) and the colour-tint transition of a target graphic between the normal, highlighted (pointer
// over it while held), pressed and disabled colours, faded over fadeDuration on the real clock.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/EventInterfaces.hpp"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::Hex(0xf5f5f5);
    Color pressedColor = Color::Hex(0xc8c8c8);
    Color disabledColor = Color::Hex(0xc8c8c8, 0.5f);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Tinted by the transition; the Graphic on the same object when not set.
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  private:
    Graphic* target() const;
    void ApplyState(bool instant);
    bool pointerDown_ = false, pointerInside_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
