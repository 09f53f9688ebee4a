/*
 * Sets up a box from the loader's record for its index, then animates it through coroutines on
 * this component. Initialize comes first: Show, the icon cycle and Click look the game up again by
 * the stored index instead of keeping a pointer to the record. Each lookup copes with a missing
 * loader or record. Pulse and Rock have no end of their own; one writes the scale and the other
 * the rotation, so they can run together.
 */
#include "crosspromo/CrossPromoBarGameBox.hpp"

#include <cmath>
#include <numbers>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "crosspromo/CrossPromoLinks.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/ImageLibrary.hpp"
#include "services/analytics/EventManager.hpp"

namespace Quenzibo::CrossPromo {

CrossPromoBarGameBox* CrossPromoBarGameBox::Initialize(int index, BannerGameClickAction redirectTo) {
    m_index = index;
    m_redirectTo = redirectTo;
    auto* loader = CrossPromoInfoLoader::Instance();
    const CrossPromoGameInfo* game = loader ? loader->GameInfo(index) : nullptr;
    // Set before the load starts, so that a failure reported during the load can still turn it
    // false.
    m_hasIcon = game && game->m_hasIcon;
    LoadIcon(game && !game->m_iconSpritesURLs.empty() ? game->m_iconSpritesURLs[0] : "", true);
    return this;
}

void CrossPromoBarGameBox::LoadIcon(const std::string& url, bool first) {
    // The callback holds a handle instead of a bare this, because the answer may come after the
    // box is destroyed.
    engine::Handle<CrossPromoBarGameBox> self(this);
    sdk::ImageLibrary::Load(
        url, m_gameIcon.get(),
        {.fadeTime = 0,
         .errorPlaceholder = Utilities::GetDefaultIcon(),
         .onLoaded = {},
         .onError = [self, url, first](const std::string&) {
             if (!self) return;  // the strip was rebuilt: this box is gone
             engine::Log::Warning("[QNZ-CrossPromo] Game icon not retrieved: " + url + " - FAIL");
             // Only the first load decides whether the box counts as having an icon; a later
             // failure in the cycle leaves the flag alone.
             if (first) self->m_hasIcon = false;
         }});
}

void CrossPromoBarGameBox::Show() {
    auto* loader = CrossPromoInfoLoader::Instance();
    const CrossPromoGameInfo* game = loader ? loader->GameInfo(m_index) : nullptr;
    if (game && game->m_iconSpritesURLs.size() >= 2) StartCoroutine(IconCycle());
    StartCoroutine(FadeIn());
}

engine::Routine CrossPromoBarGameBox::IconCycle() {
    for (std::size_t k = 0;; ++k) {
        co_await engine::WaitForSecondsRealtime(kIconCycleSeconds);
        auto* loader = CrossPromoInfoLoader::Instance();
        const CrossPromoGameInfo* game = loader ? loader->GameInfo(m_index) : nullptr;
        // The check for an empty list also keeps the remainder below from dividing by zero.
        if (!game || game->m_iconSpritesURLs.empty()) co_return;
        LoadIcon(game->m_iconSpritesURLs[k % game->m_iconSpritesURLs.size()], false);
    }
}

engine::Routine CrossPromoBarGameBox::FadeIn() {
    auto* group = m_canvasGroup.get();
    if (!group) co_return;
    group->setEnabled(true);
    float start = engine::Time::time();
    while (engine::Time::time() - start < kFadeSeconds) {
        group->alpha = std::clamp((engine::Time::time() - start) / kFadeSeconds, 0.0f, 1.0f);
        co_await engine::WaitForEndOfFrame();
    }
    // The loop ends once 0.5 s have passed, usually without having written the full value, so it
    // is set here.
    group->alpha = 1;
    group->setEnabled(false);
}

void CrossPromoBarGameBox::DrowAttention() {
    if (auto* canvas = m_canvas.get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kAttentionSortingOrder;
    }
    StartCoroutine(Pulse());
    StartCoroutine(Rock());
}

engine::Routine CrossPromoBarGameBox::Pulse() {
    float start = engine::Time::time();
    for (;;) {
        float t = engine::Time::time() - start;
        // The sine is shifted to 0..1, so the scale runs between 1 and 1.25 once a second: 1.125
        // at t = 0, 1.25 at 0.25, 1 at 0.75.
        float s = 1 + 0.25f * (std::sin(2 * std::numbers::pi_v<float> * t) + 1) / 2;
        transform()->setLocalScale({s, s, s});
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine CrossPromoBarGameBox::Rock() {
    float start = engine::Time::time();
    for (;;) {
        float t = engine::Time::time() - start;
        // One swing takes two seconds: 5 at t = 0.5, 0 at 1, -5 at 1.5.
        transform()->setLocalEulerZ(5 * std::sin(std::numbers::pi_v<float> * t));
        co_await engine::WaitForEndOfFrame();
    }
}

void CrossPromoBarGameBox::Click() {
    auto* loader = CrossPromoInfoLoader::Instance();
    const CrossPromoGameInfo* game = loader ? loader->GameInfo(m_index) : nullptr;
    if (!game) return;
    if (m_redirectTo == BannerGameClickAction::GAME) {
        OpenStoreLinkBehindGate(this, game->m_links[0]);
        return;
    }
    if (auto* events = EventManager::Instance()) events->Send("BannerClick", {{"Game", game->m_bundle}});
    loader->GoToStoreScene(m_index, game->m_bundle);
}

}  // namespace Quenzibo::CrossPromo
