// A promotion button that picks one app, by weight, from a remote JSON list of entries, once per life;
// a tap that opens the picked entry's link sends "more_games" with its name.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "crosspromo/CrossPromotionButton.hpp"

namespace Quenzibo {

class MultipleCrossPromotionButton : public CrossPromotionButton {
  public:
    struct CrossPromotionJson {
        std::string link, img;
        int prob = 0;
        std::string nombre;
    };

    // Scene-set.
    std::string remoteConfig_key_android;
    std::string remoteConfig_key_ios;  // not used on Android
    // A uniform number in [0, 1) for each pick; a clock-seeded generator unless a test sets one.
    std::function<float()> randomUnit;

    const std::string& remoteConfig_key() const { return remoteConfig_key_android; }
    const std::optional<CrossPromotionJson>& currentCrossPromotion() const { return currentCrossPromotion_; }

    // The entry of `sorted` (ascending weights) that r = total · u falls in; none for an empty list.
    static std::optional<std::size_t> Pick(const std::vector<CrossPromotionJson>& sorted, float u);

    bool GetRemoteConfigInfo(std::string& link, std::string& img_url) override;
    void OpenLink() override;

  private:
    std::vector<CrossPromotionJson> crossPromotions;
    std::optional<CrossPromotionJson> currentCrossPromotion_;
};

}  // namespace Quenzibo
