#include "ads/core/RewardedButtonPopup.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/ui/Button.hpp"

namespace Quenzibo {

void RewardedButtonPopup::Start() {
    auto* ads = AdsManager::Instance();
    if (ads) ads->rewarded().OnLoaded.Add(this, [this] { SetInteractable(true); });
    if (_rewardedButton) _rewardedButton->onClick.Add(this, [this] { Watch(); });
    SetInteractable(ads && ads->rewarded().loaded());
}

void RewardedButtonPopup::OnDestroy() {
    if (auto* ads = AdsManager::Instance()) ads->rewarded().OnLoaded.RemoveAll(this);
}

void RewardedButtonPopup::Watch() {
    // Pressable again only when a new ad has loaded (the ads service asks for one after each show).
    SetInteractable(false);
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    engine::Handle<RewardedButtonPopup> self(this);
    ads->ShowRewarded([self] {
        if (self) self->OnRewardedCompleted();
    });
}

void RewardedButtonPopup::SetInteractable(bool interactable) {
    if (_rewardedButton) _rewardedButton->interactable = interactable;
}

}  // namespace Quenzibo
