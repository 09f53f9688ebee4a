/*
 * Hides the overlay in Awake, ahead of the two scene events that Start raises back to back.
 */
#include "ads/core/AppOpenAdLoading.hpp"

#include "engine/core/GameObject.hpp"

namespace Quenzibo {

void AppOpenAdLoading::Awake() {
    if (m_loadingOverlay) m_loadingOverlay->SetActive(false);
}

void AppOpenAdLoading::Start() {
    m_StopApp();
    m_InitApp();
}

}  // namespace Quenzibo
