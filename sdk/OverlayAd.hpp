// What the full-screen ad card needs of an ad from any of the stand-in ad SDKs: its kind, whether it
// rewards the watcher, how long its close button and the card take, and the person's three acts on it.
#pragma once

namespace sdk {

class OverlayAd {
  public:
    struct Timing {
        float closeButtonSeconds = 3;  // a person can close the card from then on
        float adSeconds = 6;           // the card closes itself then
        float rewardSeconds = 5;       // a rewarded ad watched this long grants its reward
    };

    virtual ~OverlayAd() = default;
    virtual const char* kindName() const = 0;
    virtual bool rewarded() const = 0;
    virtual Timing timing() const = 0;

    virtual void Watched() = 0;
    virtual void Clicked() = 0;
    virtual void Closed() = 0;
};

}  // namespace sdk
