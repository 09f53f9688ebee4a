// What a person sees of the stand-in SDKs: the full-screen "Test ad" card with its close button, the
// banner strip, and the consent dialog with its two answers. Each is real UI on a canvas above the
// app's own, built while its model is on screen and taken down when it goes.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

namespace sdk {

class SdkScreens : public engine::Component {
  public:
    // The one persistent object that shows them (created by Platform::Start).
    static void Create();
    void LateUpdate() override;

  private:
    void ShowAd();
    void ShowBanner();
    void ShowConsent();
    engine::Handle<engine::GameObject> ad_, closeButton_, banner_, consent_;
    const void* adShown_ = nullptr;
    const void* bannerShown_ = nullptr;
    const void* consentShown_ = nullptr;
};

}  // namespace sdk
