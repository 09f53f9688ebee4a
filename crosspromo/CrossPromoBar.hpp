// The menu's strip of promoted-game icons: on every enabling it lays itself out, fits as many square
// boxes as its length allows, fills them with the strip games in their order once the promoted-games
// list is ready, fades them in and makes one pulse; a tap leads to the store scene. Disabled, it
// destroys its boxes, and the next enabling builds them again.
#pragma once
#include <vector>

#include "crosspromo/CrossPromoBarGameBox.hpp"
#include "crosspromo/Utilities.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace Quenzibo::CrossPromo {

class CrossPromoBar : public engine::Component {
  public:
    // Scene-set.
    Orientation m_orientation = Orientation::HORIZONTAL;
    float m_gameBoxSizeRatio = 0.75f;   // box size as a share of the strip's thickness (0.5 to 1)
    float m_gameBoxSpaceRatio = 0.01f;  // spacing as a share of the strip's length (0 to 0.05)
    engine::Handle<engine::GameObject> m_gridGO;
    engine::Handle<engine::GameObject> m_loadingGO;

    // The largest n with n boxes and the spaces between them strictly shorter than `length`, counted
    // up from 0; none fit when a box and a space together take no room.
    static int FittingBoxes(float length, float box, float spacing);

    const std::vector<engine::Handle<CrossPromoBarGameBox>>& boxes() const { return m_gameBoxList; }
    float gameBoxSize() const { return m_gameBoxSize; }
    float gameBoxSpacing() const { return m_gameBoxSpacing; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Layout();
    void CreateBoxes();
    engine::Routine ShowBoxes();
    void DrawAttention();

    float m_totalHeight = 0, m_totalWidth = 0, m_gameBoxSize = 0, m_gameBoxSpacing = 0;
    int m_maxGameBoxAmount = 0;
    bool m_maxGameBoxAmountComputed = false;
    bool m_attentionAlreadyDrawn = false;
    std::vector<engine::Handle<CrossPromoBarGameBox>> m_gameBoxList;
};

}  // namespace Quenzibo::CrossPromo
