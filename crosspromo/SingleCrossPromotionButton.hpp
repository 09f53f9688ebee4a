// A promotion button whose link and picture address are two plain remote values.
#pragma once
#include "crosspromo/CrossPromotionButton.hpp"

namespace Quenzibo {

class SingleCrossPromotionButton : public CrossPromotionButton {
  public:
    struct CrossPromoData {
        std::string m_link;   // the remote key whose value is the link
        std::string m_image;  // the remote key whose value is the picture address
    };
    // Scene-set.
    CrossPromoData m_crossPromo_Android;
    CrossPromoData m_crossPromo_iOS;  // not used on Android

    const CrossPromoData& m_crossPromo() const { return m_crossPromo_Android; }

    bool GetRemoteConfigInfo(std::string& link, std::string& img_url) override;
};

}  // namespace Quenzibo
