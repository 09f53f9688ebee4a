// The store scene's controller: lays out the header (back button, label logo) and the scrolling body,
// then fills the body with the featured banner and rows of three game tiles from the promoted-games
// list. The more-games button opens the maker's store page and the tiles their games' pages, each only
// after the scene's own parental gate; the back button (and the back key) returns to the scene the
// "More Games" button recorded.
#pragma once
#include <string>
#include <vector>

#include "crosspromo/Utilities.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Quenzibo::CrossPromo {

class CrossPromoStoreManager : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::GameObject> m_gridGO;  // holds the banner and the rows; a vertical layout group
    float m_headerSize = 0.1f;                    // the header's share of the safe area's height
    float m_gridMargin = 0.025f;                  // the body's margin as a share of the safe area's width
    engine::Handle<engine::RectTransform> m_SafeAreaRT, m_homeButtonRT, m_headerRT, m_plimsyLogoRT, m_bodyRT,
        m_scrollAreaRT;
    engine::Handle<engine::Text> m_moreGamesText;
    // Where the back button leads when no "More Games" button has recorded a scene on this install.
    std::string m_fallbackBackScene;

    struct GridSizes {
        float spacing, tileWidth, tileHeight, bannerWidth, bannerHeight;
        int padding;
    };
    static GridSizes GridSizesFor(float gridWidth);
    // The scroll area's horizontal and vertical margins (anchor shares) for a safe area of W × H.
    static engine::Vec2 Margins(float safeWidth, float bodyHeight, float gridMargin, bool orientationChanged);

    void ClickMoreGames();
    void ClickBackButton();

    const std::vector<engine::Handle<engine::GameObject>>& gameBoxes() const { return m_gameBoxList; }
    LanguageCode Language() const { return m_language; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void LayoutCanvas();
    void LayoutGrid();
    engine::Routine Relayout();
    engine::Routine Grid();
    void LoadBanner(engine::GameObject* banner);

    std::vector<engine::Handle<engine::GameObject>> m_gameBoxList;
    float m_totalWidth = 0;
    engine::Vec2 m_cellSize, m_featuredSize;
    float m_gameBoxSpacing = 0;
    LanguageCode m_language = LanguageCode::EN;
    bool m_noPopupLastFrame = false;
};

}  // namespace Quenzibo::CrossPromo
