// Keeps a popup's panel clear of the collapsible banner: while the banner is visible the panel takes
// its collapsed rectangle and objects, otherwise its normal ones; checked when the popup opens and on
// every change of the banner's visibility.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class RectTransform;
}

namespace Quenzibo {

class Popup;

class CollapsibleBannerPopupAdapter : public engine::Component {
  public:
    struct PanelRect {
        engine::Vec2 anchoredPosition, sizeDelta, anchorMin, anchorMax;
    };

    // Scene-set.
    engine::Handle<Popup> popup;
    engine::Handle<engine::RectTransform> panel;
    PanelRect normalPanelRect, collapsedPanelRect;
    std::vector<engine::Handle<engine::GameObject>> normalModeObjects, collapsedModeObjects;

    // Collapsed mode when the banner is visible, normal mode otherwise.
    void ChangeMode(bool visible);

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PopupOpened();
};

}  // namespace Quenzibo
