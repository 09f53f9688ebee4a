// The pointer handler interfaces a component implements (by inheriting them) to be told of pointer
// events. An event goes to the hit object's handlers or, when it has none, bubbles up to the nearest
// ancestor that has one.
#pragma once
#include "engine/ui/PointerEventData.hpp"

namespace engine {

class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

#define TW_POINTER_HANDLER(Interface, Method)                 \
    class Interface : public virtual IEventSystemHandler {    \
      public:                                                 \
        virtual void Method(PointerEventData& eventData) = 0; \
    };

TW_POINTER_HANDLER(IPointerDownHandler, OnPointerDown)
TW_POINTER_HANDLER(IPointerUpHandler, OnPointerUp)
TW_POINTER_HANDLER(IPointerClickHandler, OnPointerClick)
TW_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter)
TW_POINTER_HANDLER(IPointerExitHandler, OnPointerExit)
TW_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
TW_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag)
TW_POINTER_HANDLER(IDragHandler, OnDrag)
TW_POINTER_HANDLER(IEndDragHandler, OnEndDrag)
TW_POINTER_HANDLER(IDropHandler, OnDrop)

#undef TW_POINTER_HANDLER

}  // namespace engine
