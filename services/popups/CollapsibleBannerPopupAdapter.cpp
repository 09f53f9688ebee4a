/*
 * Switches a popup's panel between two layouts as the collapsible banner appears and disappears.
 * Opening the popup reads the banner's current state, while the visibility event passes the new
 * state directly; both paths end in ChangeMode. The opening is heard from Start to OnDestroy, the
 * banner only while the component is enabled.
 */
#include "services/popups/CollapsibleBannerPopupAdapter.hpp"

#include "ads/collapsible/CollapsibleBannerManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/popups/Popup.hpp"

namespace Quenzibo {

void CollapsibleBannerPopupAdapter::Start() {
    if (auto* p = popup.get()) p->OnOpen.Add(this, &CollapsibleBannerPopupAdapter::PopupOpened);
}

void CollapsibleBannerPopupAdapter::OnDestroy() {
    if (auto* p = popup.get()) p->OnOpen.Remove(this, &CollapsibleBannerPopupAdapter::PopupOpened);
}

void CollapsibleBannerPopupAdapter::OnEnable() {
    if (auto* banner = CollapsibleBannerManager::Instance())
        banner->OnCollapsibleBannerChangedVisibility.Add(this, &CollapsibleBannerPopupAdapter::ChangeMode);
}

// Changes that happen while disabled are missed; the next opening of the popup, or the next change
// heard, brings the panel up to date.
void CollapsibleBannerPopupAdapter::OnDisable() {
    if (auto* banner = CollapsibleBannerManager::Instance())
        banner->OnCollapsibleBannerChangedVisibility.Remove(this, &CollapsibleBannerPopupAdapter::ChangeMode);
}

void CollapsibleBannerPopupAdapter::PopupOpened() {
    auto* banner = CollapsibleBannerManager::Instance();
    // Without a banner manager the panel takes its normal mode.
    ChangeMode(banner && banner->isCollapsibleBannerVisible());
}

void CollapsibleBannerPopupAdapter::ChangeMode(bool visible) {
    const PanelRect& r = visible ? collapsedPanelRect : normalPanelRect;
    if (auto* rt = panel.get()) {
        rt->setAnchoredPosition(r.anchoredPosition);
        rt->setSizeDelta(r.sizeDelta);
        rt->setAnchorMin(r.anchorMin);
        rt->setAnchorMax(r.anchorMax);
    }
    for (auto& object : normalModeObjects)
        if (auto* go = object.get()) go->SetActive(!visible);
    for (auto& object : collapsedModeObjects)
        if (auto* go = object.get()) go->SetActive(visible);
}

}  // namespace Quenzibo
