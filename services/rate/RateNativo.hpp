// Asks the adult to rate the app through the store's in-app review flow; when the flow fails, or ends
// without the review sheet ever covering the app, the app's own store page opens instead.
#pragma once
#include <string>

#include "engine/core/Routine.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class RateNativo : public Singleton<RateNativo> {
  public:
    // The Android store's app-details address root; the app's package id follows it.
    static constexpr const char* googlePlayStoreUrl = "https://play.google.com/store/apps/details?id=";

    bool androidRateRequested() const { return _androidRateRequested; }

    // Starts the review flow unless one is under way.
    void Rate();
    // What the app's rate buttons do: the ads service hears that the coming pause is the app's own
    // (no app-open ad follows the review), then the flow starts. `caller` names the button in the log.
    static void RateFromApp(const std::string& caller);

    // A review sheet over the app takes its window focus: no store page is needed then.
    void OnApplicationFocus(bool focused) override;

  private:
    engine::Routine ReviewRoutine();
    void OpenStorePage();

    bool _androidRateRequested = false;
    bool abrirUrl = false;  // the store page is to open at the end of the flow
};

}  // namespace Quenzibo
