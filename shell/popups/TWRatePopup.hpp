// The app's rating prompt: the shared remote-scheduled prompt with the app's popup animation, and the
// "popup_rate_shown" event each time it opens.
#pragma once
#include "engine/core/Object.hpp"
#include "services/popups/RatePopup.hpp"
#include "shell/popups/PopupAnimations.hpp"

namespace Tumblewick {

class TWRatePopup : public Quenzibo::RatePopup {
  public:
    static constexpr const char* kShownEventName = "popup_rate_shown";

    // Scene-set.
    engine::Handle<PopupAnimations> _popupAnimations;

    bool IsOpen() const { return _popupAnimations && _popupAnimations->IsOpen(); }
    void Open();
    void Close();
    void SendEventOpen();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OpenAnimations();
    void CloseAnimations();
};

}  // namespace Tumblewick
