/*
 * Fills one store tile and opens its link. Initialize notes the list index and calls Load; once
 * the picture has loaded, Show starts the fade of the white cover, and the end of that fade
 * enables the button. The game's record is looked up by index whenever it is needed. The featured
 * form runs through the same steps and changes the picture, placeholder, label height and icon
 * cycling through virtual methods.
 */
#include "crosspromo/CrossPromoStoreGameBox.hpp"

#include <algorithm>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "crosspromo/CrossPromoLinks.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/ImageLibrary.hpp"

namespace Quenzibo::CrossPromo {
namespace {
// Null when there is no loader or it has no such game. The record belongs to the loader, so fetch
// it again after a co_await and don't keep the pointer.
const CrossPromoGameInfo* Record(int index) {
    auto* loader = CrossPromoInfoLoader::Instance();
    return loader ? loader->GameInfo(index) : nullptr;
}
}  // namespace

void CrossPromoStoreGameBox::OnEnable() {
    if (auto* cover = m_fadeImg.get()) {
        cover->gameObject()->SetActive(true);
        cover->color = engine::Color::White();
    }
    if (auto* button = m_button.get()) button->interactable = false;
}

CrossPromoStoreGameBox* CrossPromoStoreGameBox::Initialize(int index, LanguageCode systemLanguage) {
    StartCoroutine(NameArea());
    m_index = index;
    m_systemLanguage = systemLanguage;
    const CrossPromoGameInfo* game = Record(index);
    // A first answer from the record; a failed download in Load turns it to false later.
    m_hasIcon = game && game->m_hasIcon;
    Load();
    return this;
}

// The picture takes a square as wide as the tile, and the name gets the rest. A tile 100 wide and
// 130 high gives 1 - 100/130, about 0.23. A tile wider than it is high would go negative and is
// held at 0, and a height of 0 is caught before the division.
float CrossPromoStoreGameBox::NameTop() const {
    engine::Rect tile = engine::RectTransform::Of(gameObject())->rect();
    return tile.height > 0 ? std::clamp(1 - tile.width / tile.height, 0.0f, 1.0f) : 0.0f;
}

engine::Routine CrossPromoStoreGameBox::NameArea() {
    // The tile's size comes from its row's layout, so NameTop is read at the end of the frame and
    // not straight after creation.
    co_await engine::WaitForEndOfFrame();
    if (auto* label = m_gameNameText.get()) {
        auto* rect = engine::RectTransform::Of(label->gameObject());
        rect->setAnchors({0, 0}, {1, NameTop()});
        rect->setSizeDelta({0, 0});
        rect->setAnchoredPosition({0, 0});
    }
}

std::string CrossPromoStoreGameBox::PictureUrl(const CrossPromoGameInfo& game) const {
    return game.m_iconSpritesURLs.empty() ? "" : game.m_iconSpritesURLs[0];
}

std::string CrossPromoStoreFeatured::PictureUrl(const CrossPromoGameInfo& game) const {
    return game.m_featuredSpriteURL;
}

void CrossPromoStoreGameBox::Load() {
    const CrossPromoGameInfo* game = Record(m_index);
    std::string url = game ? PictureUrl(*game) : "";
    // The download can finish after the tile is destroyed, so the callbacks hold a handle and test
    // it before touching the tile.
    engine::Handle<CrossPromoStoreGameBox> self(this);
    sdk::ImageLibrary::Load(url, m_gameIcon.get(),
                            {.fadeTime = 0,
                             .errorPlaceholder = Placeholder(),
                             .onLoaded =
                                 [self] {
                                     if (self) self->Show();
                                 },
                             .onError =
                                 [self, url](const std::string&) {
                                     if (!self) return;
                                     engine::Log::Warning(self->FailLine(url));
                                     self->m_hasIcon = false;
                                 }});
    if (auto* loader = CrossPromoInfoLoader::Instance(); loader && m_gameNameText)
        m_gameNameText->text = loader->GetGameName(m_index, m_systemLanguage);
    if (m_background && game) m_background->color = game->m_color;
}

void CrossPromoStoreGameBox::Show() {
    const CrossPromoGameInfo* game = Record(m_index);
    // Cycling needs at least two icons; with one it would load the same picture again every half
    // second.
    if (CyclesIcons() && game && game->m_iconSpritesURLs.size() >= 2) StartCoroutine(IconCycle());
    StartCoroutine(CoverFade());
}

engine::Routine CrossPromoStoreGameBox::IconCycle() {
    // With three icons, k = 0, 1, 2, 3 picks 0, 1, 2, 0. The first pass repeats the icon Load
    // already showed, so that one stays for about a second at the start.
    for (std::size_t k = 0;; ++k) {
        co_await engine::WaitForSecondsRealtime(0.5f);
        const CrossPromoGameInfo* game = Record(m_index);
        if (!game || game->m_iconSpritesURLs.empty()) co_return;
        std::string url = game->m_iconSpritesURLs[k % game->m_iconSpritesURLs.size()];
        // No onLoaded here: calling Show again would start another cycle and another fade with
        // each icon.
        sdk::ImageLibrary::Load(
            url, m_gameIcon.get(),
            {.fadeTime = 0,
             .errorPlaceholder = Placeholder(),
             .onLoaded = {},
             .onError = [url](const std::string&) {
                 engine::Log::Warning("[QNZ-CrossPromo] Game icon not retrieved: " + url + " - FAIL");
             }});
    }
}

engine::Routine CrossPromoStoreGameBox::CoverFade() {
    float start = engine::Time::time();
    // The fade follows the clock, not the frame count: 0.2 seconds in, alpha is 1 - 0.2/0.5 = 0.6.
    while (engine::Time::time() - start < kFadeSeconds) {
        if (m_fadeImg)
            m_fadeImg->color = engine::Color::White().WithAlpha(
                std::clamp(1 - (engine::Time::time() - start) / kFadeSeconds, 0.0f, 1.0f));
        co_await engine::WaitForEndOfFrame();
    }
    if (m_fadeImg) m_fadeImg->gameObject()->SetActive(false);
    if (auto* button = m_button.get()) {
        button->interactable = true;
        button->transition = engine::Selectable::Transition::ColorTint;
    }
}

std::string CrossPromoStoreGameBox::Link() const {
    auto* loader = CrossPromoInfoLoader::Instance();
    const CrossPromoGameInfo* game = Record(m_index);
    if (!loader || !game) return "";
    // The way the player came in picks both the link and the "pscn" value: a strip click on
    // com.example.strip gives that bundle name, the menu button gives "StoreButton".
    bool fromStrip = loader->StoreThrough() == StoreThrough::BannerGame;
    return Utilities::AddParamsToURL(game->m_links[fromStrip ? 0 : 1],
                                     {{"pscn", fromStrip ? loader->ClickedBannerGame() : "StoreButton"}});
}

void CrossPromoStoreGameBox::Click() {
    std::string link = Link();
    // Link is empty when the loader or the record is missing; the gate is then not opened at all.
    if (link.empty()) return;
    OpenStoreLinkBehindGate(this, link);
}

}  // namespace Quenzibo::CrossPromo
