/*
 * Fills a strip with boxes for promoted games, as many as its length holds and the loader can
 * supply. Enabling lays out the grid, shows the loading object and waits for the loader's list.
 * Once that is ready the boxes are created under the grid, and at the end of the frame they take
 * the loading object's place and one of them may draw attention. Disabling destroys the boxes, so
 * the next enabling creates them afresh, but the computed box limit is kept.
 */
#include "crosspromo/CrossPromoBar.hpp"

#include <algorithm>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Quenzibo::CrossPromo {
namespace {
// Far more than any strip holds; a guard against a box of almost no size.
constexpr int kMostBoxes = 64;
}  // namespace

// Counts boxes with gaps only between them, and the total must stay strictly below the length.
// With length 430, box 100 and spacing 10, three boxes take 320 and a fourth would reach exactly
// 430, so the answer is 3.
int CrossPromoBar::FittingBoxes(float length, float box, float spacing) {
    if (box + spacing <= 0) return 0;
    int n = 0;
    while (n < kMostBoxes && (n + 1) * box + n * spacing < length) ++n;
    return n;
}

void CrossPromoBar::Layout() {
    auto* strip = engine::RectTransform::Of(gameObject());
    auto* gridObject = m_gridGO.get();
    auto* grid = gridObject ? gridObject->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!strip || !grid) return;
    bool horizontal = m_orientation == Orientation::HORIZONTAL;
    if (horizontal) strip->setAnchors({0, strip->anchorMin().y}, {1, strip->anchorMax().y});
    if (auto* loading = m_loadingGO ? engine::RectTransform::Of(m_loadingGO.get()) : nullptr)
        horizontal ? loading->setAnchors({0, 0.25f}, {1, 0.75f})
                   : loading->setAnchors({0.25f, 0}, {0.75f, 1});
    grid->startAxis =
        horizontal ? engine::GridLayoutGroup::Axis::Horizontal : engine::GridLayoutGroup::Axis::Vertical;
    grid->constraint = horizontal ? engine::GridLayoutGroup::Constraint::FixedRowCount
                                  : engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Read after the strip's anchors are set, since a grid that stretches with the strip gets its
    // length from them.
    engine::Rect gridRect = engine::RectTransform::Of(gridObject)->rect();
    m_totalHeight = horizontal ? strip->sizeDelta().y : gridRect.height;
    m_totalWidth = horizontal ? gridRect.width : strip->sizeDelta().x;
    float thickness = horizontal ? strip->sizeDelta().y : strip->sizeDelta().x;
    float length = horizontal ? gridRect.width : gridRect.height;
    // Box size scales with the strip's thickness, but spacing with its length. For example,
    // thickness 100 at ratio 0.8 and length 1000 at ratio 0.02 give boxes of 80 with gaps of 20,
    // and 10 of them fit (980).
    m_gameBoxSize = thickness * m_gameBoxSizeRatio;
    m_gameBoxSpacing = length * m_gameBoxSpaceRatio;
    grid->cellSize = {m_gameBoxSize, m_gameBoxSize};
    grid->spacing = {m_gameBoxSpacing, m_gameBoxSpacing};
    // Later layouts still update cell size and spacing but leave the limit alone, including any
    // lowering by CreateBoxes.
    if (!m_maxGameBoxAmountComputed) {
        m_maxGameBoxAmount = FittingBoxes(length, m_gameBoxSize, m_gameBoxSpacing);
        m_maxGameBoxAmountComputed = true;
    }
}

void CrossPromoBar::OnEnable() {
    Layout();
    if (m_loadingGO) m_loadingGO->SetActive(true);
    StartCoroutine(CrossPromoInfoLoader::WhenListReady(this, [this] { CreateBoxes(); }));
}

void CrossPromoBar::CreateBoxes() {
    auto* loader = CrossPromoInfoLoader::Instance();
    const auto* boxTemplate = engine::Resources::LoadTemplate(Utilities::_crossPromoBarGameBoxName);
    if (!loader || !boxTemplate || !m_gridGO) return;
    // If 10 boxes fit and the loader has 6 games, the limit becomes 6 and stays there for later
    // enablings.
    m_maxGameBoxAmount = std::min(m_maxGameBoxAmount, loader->BarGamesAmount());
    for (int i = 0; i < m_maxGameBoxAmount; ++i) {
        engine::GameObject* boxObject = engine::GameObject::Instantiate(*boxTemplate, m_gridGO.get());
        if (const CrossPromoGameInfo* game = loader->GameInfo(i))
            boxObject->setName("StripGame_" + game->m_bundle);
        auto* box = boxObject->GetComponent<CrossPromoBarGameBox>();
        if (box) m_gameBoxList.emplace_back(box->Initialize(i, BannerGameClickAction::STORE));
    }
    StartCoroutine(ShowBoxes());
}

engine::Routine CrossPromoBar::ShowBoxes() {
    co_await engine::WaitForEndOfFrame();
    if (m_loadingGO) m_loadingGO->SetActive(false);
    for (auto& box : m_gameBoxList)
        if (box) box->Show();
    DrawAttention();
}

// Runs once per enabling. The flag is set before icons are looked for, so if no box has one,
// nothing more is tried until OnDisable clears it.
void CrossPromoBar::DrawAttention() {
    if (m_attentionAlreadyDrawn) return;
    m_attentionAlreadyDrawn = true;
    std::vector<CrossPromoBarGameBox*> withIcon;
    for (auto& box : m_gameBoxList)
        if (box && box->HasIcon()) withIcon.push_back(box.get());
    if (!withIcon.empty())
        withIcon[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(withIcon.size())))]
            ->DrowAttention();
}

void CrossPromoBar::OnDisable() {
    CrossPromoInfoLoader::OnRawDataRetrieved.RemoveAll(this);
    for (auto& box : m_gameBoxList)
        if (box) engine::Object::Destroy(box->gameObject());
    m_gameBoxList.clear();
    m_attentionAlreadyDrawn = false;
}

}  // namespace Quenzibo::CrossPromo
