/*
 * Base behaviour shared by the ad adapters: one-time readiness notice, banner height as a screen
 * fraction, and an error log for unsupported operations.
 */
#include "ads/core/AdsNetwork.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"

namespace Quenzibo {

void AdsNetwork::OnSDKInitializedEvent() {
    m_isSDKInitialized = true;
    // The flag is already set here, so a subscriber that asks IsSDKInitialized() gets true.
    OnSDKInitialized();
    OnSDKInitialized.Clear();
}

float AdsNetwork::GetBannerHeight() {
    // With 320 dpi, 50 dp and a height of 2000 pixels: 2 × 50 / 2000 = 0.05.
    return engine::Screen::dpi() / 160.0f * static_cast<float>(GetDP()) /
           static_cast<float>(engine::Screen::height());
}

void AdsNetwork::NotImplemented(const char* operation) const {
    engine::Log::Error(NetworkName() + " does not implement " + operation);
}

}  // namespace Quenzibo
