/*
 * Lays out the store scene and fills it with game tiles. Start sizes the canvas and the grid, then
 * waits for the promoted list; Grid then builds an optional banner and rows of three from the
 * sizes LayoutGrid stored. LayoutCanvas runs before LayoutGrid, so the scroll area is placed
 * before the grid's width is read. Leaving through the back button or back key restores the
 * orientation and loads the scene the menu button recorded.
 */
#include "crosspromo/CrossPromoStoreManager.hpp"

#include <algorithm>
#include <cmath>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "crosspromo/CrossPromoLinks.hpp"
#include "crosspromo/CrossPromoStoreGameBox.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/popups/PopupManager.hpp"

namespace Quenzibo::CrossPromo {
namespace {
// The widest the scroll area may get, in the units of the safe area's rect; Margins centres it
// beyond that.
constexpr float kMaxScrollWidth = 1000;
constexpr float kRelayoutSeconds = 5;

bool OrientationJustChanged() {
    auto* loader = CrossPromoInfoLoader::Instance();
    return loader && loader->OrientationChanged();
}
}  // namespace

// Four spacings are taken off the width: two between the three tiles and one at each side. A width
// of 1000 gives spacing 50, tiles of about 267 by 347 and a banner 900 wide, which with 50 of
// padding on both sides fills the 1000 again.
CrossPromoStoreManager::GridSizes CrossPromoStoreManager::GridSizesFor(float gridWidth) {
    GridSizes g{};
    g.spacing = 0.05f * gridWidth;
    g.tileWidth = (gridWidth - 4 * g.spacing) / 3;
    g.tileHeight = 1.3f * g.tileWidth;
    g.bannerWidth = 3 * g.tileWidth + 2 * g.spacing;
    g.bannerHeight = g.bannerWidth * Utilities::_featuredImageAspectRatio * 1.2f;
    // The padding is cut to a whole number: a spacing of 53.3 pads by 53.
    g.padding = static_cast<int>(g.spacing);
    return g;
}

// Returns the side margin in x and the top and bottom margin in y, both as fractions to be used as
// anchors.
engine::Vec2 CrossPromoStoreManager::Margins(float safeWidth, float bodyHeight, float gridMargin,
                                             bool orientationChanged) {
    // Sizes can still be zero before the first layout pass; this avoids dividing by them.
    if (safeWidth <= 0 || bodyHeight <= 0) return {gridMargin, 0};
    float mh = gridMargin;
    // A safe width of 1500 with a margin of 0.05 would leave 1350, so the margin becomes 250/1500,
    // about 0.167, and leaves 1000. After an orientation change the same formula is used at any
    // width: at 800 it goes negative, is held at 0, and the area takes the full width.
    if (safeWidth * (1 - 2 * gridMargin) > kMaxScrollWidth || orientationChanged)
        mh = std::max((safeWidth - kMaxScrollWidth) * 0.5f / safeWidth, 0.0f);
    // Turns the side margin into the same length vertically: 0.05 of a width of 800 is 40, which
    // on a body 1600 high is 0.025.
    return {mh, safeWidth * gridMargin / bodyHeight};
}

void CrossPromoStoreManager::Start() {
    auto* loader = CrossPromoInfoLoader::Instance();
    m_language = Utilities::AppLanguageOr(loader ? loader->Language() : Utilities::GetSystemLanguage());
    LayoutCanvas();
    LayoutGrid();
    // The rects can take some frames to settle after a forced rotation, so the layout is repeated
    // for a while instead of trusting the first pass.
    if (OrientationJustChanged()) StartCoroutine(Relayout());
    if (m_moreGamesText) m_moreGamesText->text = Utilities::MoreGamesLabel(m_language);
    StartCoroutine(CrossPromoInfoLoader::WhenListReady(this, [this] { StartCoroutine(Grid()); }));
}

engine::Routine CrossPromoStoreManager::Relayout() {
    float start = engine::Time::time();
    while (engine::Time::time() - start < kRelayoutSeconds) {
        LayoutCanvas();
        LayoutGrid();
        co_await engine::WaitForEndOfFrame();
    }
}

void CrossPromoStoreManager::LayoutCanvas() {
    auto* safe = m_SafeAreaRT.get();
    if (!safe) return;
    float width = safe->rect().width;
    if (auto* header = m_headerRT.get()) header->setAnchorMin({0, 1 - m_headerSize});
    if (auto* logo = m_plimsyLogoRT.get(); logo && m_homeButtonRT) {
        // Keeps the logo clear of the home button and centred by leaving the same gap on both
        // sides. A button 100 wide at x = 20 gives a gap of 120, so a width of 1080 leaves 840.
        float gap = m_homeButtonRT->sizeDelta().x + m_homeButtonRT->anchoredPosition().x;
        logo->setSizeDelta({width - 2 * gap, 0});
        logo->setOffsetMin({logo->offsetMin().x, 0});
        logo->setOffsetMax({logo->offsetMax().x, 0});
    }
    auto* body = m_bodyRT.get();
    if (!body) return;
    // The body ends where the header starts. Set this before the margins are worked out, because
    // they use the body's height.
    body->setAnchorMax({1, 1 - m_headerSize});
    engine::Vec2 m = Margins(width, body->rect().height, m_gridMargin, OrientationJustChanged());
    if (auto* scroll = m_scrollAreaRT.get()) {
        scroll->setAnchors({m.x, m.y}, {1 - m.x, 1 - m.y});
        // With no extra size or offset, the rect matches its anchors exactly.
        scroll->setSizeDelta({0, 0});
        scroll->setAnchoredPosition({0, 0});
    }
}

void CrossPromoStoreManager::LayoutGrid() {
    auto* grid = m_gridGO.get();
    if (!grid) return;
    m_totalWidth = engine::RectTransform::Of(grid)->rect().width;
    GridSizes g = GridSizesFor(m_totalWidth);
    // Grid copies these into the banner and rows as it creates them, so a layout pass has to come
    // first.
    m_gameBoxSpacing = g.spacing;
    m_cellSize = {g.tileWidth, g.tileHeight};
    m_featuredSize = {g.bannerWidth, g.bannerHeight};
    if (auto* column = grid->GetComponent<engine::VerticalLayoutGroup>()) {
        column->padding = {static_cast<float>(g.padding), static_cast<float>(g.padding),
                           static_cast<float>(g.padding), 400};
        column->spacing = g.spacing;
    }
}

engine::Routine CrossPromoStoreManager::Grid() {
    co_await engine::WaitUntil([] {
        auto* loader = CrossPromoInfoLoader::Instance();
        return loader && loader->IsRawDataRetrieved();
    });
    // Looked up after the wait, since scene objects may have gone in the meantime. If the loader,
    // the grid or the tile template is missing, nothing is built.
    auto* loader = CrossPromoInfoLoader::Instance();
    auto* grid = m_gridGO.get();
    const auto* tileTemplate = engine::Resources::LoadTemplate(Utilities::_crossPromoStoreGameBoxName);
    const auto* bannerTemplate = engine::Resources::LoadTemplate(Utilities::_crossPromoStoreFeaturedName);
    if (!loader || !grid || !tileTemplate) co_return;
    // The banner needs a featured game and its template. Without the template this is false, and
    // the featured game gets an ordinary tile below.
    bool featured = loader->FeaturedGamesIndexes().has_value() && bannerTemplate;
    engine::GameObject* banner = nullptr;
    if (featured) {
        banner = engine::GameObject::Instantiate(*bannerTemplate, grid);
        banner->SetAsFirstSibling();
        engine::RectTransform::Of(banner)->setSizeDelta(m_featuredSize);
        m_gameBoxList.emplace_back(banner);
        // A negative index means the player came by the menu button, so the first featured game is
        // taken: 1 for a list of {1, 3}. An index set by a strip click is kept.
        if (loader->m_featuredIndex < 0) loader->m_featuredIndex = loader->FeaturedGamesIndexes()->front();
    }
    engine::GameObject* row = nullptr;
    int tiles = 0;
    for (int i = 0; i < static_cast<int>(loader->m_gameInfoList.size()); ++i) {
        // The banner's game gets no tile as well. Rows are counted by `tiles`, not `i`, so
        // skipping it leaves no hole.
        if (featured && i == loader->m_featuredIndex) {
            LoadBanner(banner);
            continue;
        }
        // A row starts at tiles 0, 3, 6 and so on; seven tiles make three rows, the last with one
        // tile.
        if (tiles % 3 == 0) {
            row = engine::CreateUIObject("Row", grid, {m_totalWidth, m_cellSize.y});
            auto* layout = row->AddComponent<engine::GridLayoutGroup>();
            layout->startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
            layout->startAxis = engine::GridLayoutGroup::Axis::Horizontal;
            layout->childAlignment = engine::TextAnchor::UpperCenter;
            layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            layout->constraintCount = 3;
            layout->cellSize = m_cellSize;
            layout->spacing = {m_gameBoxSpacing, m_gameBoxSpacing};
        }
        engine::GameObject* tile = engine::GameObject::Instantiate(*tileTemplate, row);
        tile->setName("StoreGame_" + loader->m_gameInfoList[i].m_bundle);
        // Pass the list index and not the tile count, because the box finds its record by it.
        if (auto* box = tile->GetComponent<CrossPromoStoreGameBox>()) box->Initialize(i, m_language);
        m_gameBoxList.emplace_back(tile);
        ++tiles;
    }
}

// Called from Grid, which has already checked the loader. The picture's address is worked out when
// first needed and again after a language change.
void CrossPromoStoreManager::LoadBanner(engine::GameObject* banner) {
    auto* loader = CrossPromoInfoLoader::Instance();
    int i = loader->m_featuredIndex;
    CrossPromoGameInfo* game = loader->GameInfo(i);
    if (!game || !banner) return;
    if (loader->m_languageJustChanged || !game->m_isFeaturedReady) {
        loader->m_languageJustChanged = false;
        // Has to be stored before Initialize, which starts the download from this field.
        game->m_featuredSpriteURL = loader->GetFeaturedURL(i, m_language);
        game->m_isFeaturedReady = true;
    }
    banner->setName("StoreFeatured_" + game->m_bundle);
    if (auto* box = banner->GetComponent<CrossPromoStoreFeatured>()) box->Initialize(i, m_language);
}

void CrossPromoStoreManager::ClickMoreGames() {
    auto* loader = CrossPromoInfoLoader::Instance();
    if (!loader) return;
    bool fromStrip = loader->StoreThrough() == StoreThrough::BannerGame;
    // Copied now and carried into the callback, so the event reports how the player came in at the
    // time of the click.
    std::string from = fromStrip ? loader->ClickedBannerGame() : "StoreButton";
    std::string url = loader->RetrievedInfo().Android_StoreURL;
    // The event marks the grown-up's choice, so it goes once the gate has passed, just before the page.
    OpenStoreLinkBehindGate(this, url, {}, [from] {
        if (auto* events = EventManager::Instance()) events->Send("MoreGamesClick", {{"From", from}});
    });
}

void CrossPromoStoreManager::ClickBackButton() {
    auto* loader = CrossPromoInfoLoader::Instance();
    if (loader && loader->OrientationChanged()) engine::Screen::SetOrientation(loader->BaseOrientation());
    std::string back = engine::Prefs::GetString(Utilities::_PP_backSceneKey, "");
    // An empty name, or one whose scene is not in the build (a negative index), falls back to the
    // scene set for this case.
    if (back.empty() || engine::SceneManager::BuildIndexOf(back) < 0) back = m_fallbackBackScene;
    engine::SceneManager::LoadSceneAsync(back);
}

// The back key does what the back button does. The flag is taken a frame before it is used, so the
// press that closes the gate does not also leave the store.
void CrossPromoStoreManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && m_noPopupLastFrame) ClickBackButton();
    auto* popups = PopupManager::Instance();
    // With no popup manager there is nothing to block the back key.
    m_noPopupLastFrame = !popups || popups->openPopupCount() == 0;
}

void CrossPromoStoreManager::OnDestroy() {
    // The event is static and outlives this scene, so this object's handlers must go with it.
    CrossPromoInfoLoader::OnRawDataRetrieved.RemoveAll(this);
}

}  // namespace Quenzibo::CrossPromo
