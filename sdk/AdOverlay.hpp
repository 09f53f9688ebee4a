// The full-screen ad a person sees while a stand-in ad SDK shows one: a "Test ad" card that covers the
// app, offers its close button after a few seconds (a rewarded ad once its reward is granted) and closes
// itself after the profile's time. The app loses the foreground while it is up, as on a phone.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.hpp"

namespace sdk {

class OverlayAd;

class AdOverlay : public engine::Component {
  public:
    static constexpr const char* kTitle = "Test ad";

    // The overlay on screen, or null.
    static AdOverlay* Shown();
    // Puts `ad` on screen (the caller checked that nothing else is).
    static void Open(std::shared_ptr<OverlayAd> ad);

    const OverlayAd& ad() const { return *ad_; }
    float secondsShown() const;
    bool closeButtonVisible() const;
    bool rewardGranted() const { return granted_; }

    // A person taps the close button; nothing happens while it is not visible.
    void Close();
    // A person taps the ad itself.
    void Click();

    void Update() override;

  private:
    void Finish();

    std::shared_ptr<OverlayAd> ad_;
    double shownAt_ = 0;
    bool granted_ = false;
};

}  // namespace sdk
