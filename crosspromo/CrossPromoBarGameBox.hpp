// One square game icon of the menu's strip: it loads the game's icon (cycling through several every
// half second of real time), fades in, can pulse and rock to draw the eye, and on a tap leads to the
// store scene with this game featured.
#pragma once
#include "crosspromo/Utilities.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Quenzibo::CrossPromo {

class CrossPromoBarGameBox : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kIconCycleSeconds = 0.5f;
    static constexpr int kAttentionSortingOrder = 20;

    // Template-set.
    engine::Handle<engine::Canvas> m_canvas;
    engine::Handle<engine::Image> m_gameIcon;
    engine::Handle<engine::CanvasGroup> m_canvasGroup;

    CrossPromoBarGameBox* Initialize(int index, BannerGameClickAction redirectTo);
    void Show();
    void DrowAttention();
    void Click();

    bool HasIcon() const { return m_hasIcon; }
    int Index() const { return m_index; }

  private:
    void LoadIcon(const std::string& url, bool first);
    engine::Routine IconCycle();
    engine::Routine FadeIn();
    engine::Routine Pulse();
    engine::Routine Rock();

    bool m_hasIcon = true;
    int m_index = 0;
    BannerGameClickAction m_redirectTo = BannerGameClickAction::STORE;
};

}  // namespace Quenzibo::CrossPromo
