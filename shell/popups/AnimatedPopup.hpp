// The app's popup: the shared popup stack's window whose open and close play its PopupAnimations. It is
// open for as long as its animation is (through the whole close), and opening an open one or closing a
// closed one does nothing.
#pragma once
#include "engine/core/Object.hpp"
#include "services/popups/Popup.hpp"
#include "shell/popups/PopupAnimations.hpp"

namespace Tumblewick {

class AnimatedPopup : public Quenzibo::Popup {
  public:
    // Scene-set.
    engine::Handle<PopupAnimations> _popupAnimations;

    bool IsOpen() const { return _popupAnimations && _popupAnimations->IsOpen(); }
    void Open();
    void Close();

  protected:
    void OpenAnimation() override;
    void CloseAnimation() override;
};

}  // namespace Tumblewick
