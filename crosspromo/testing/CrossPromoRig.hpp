// Test helper: promoted-games lists as remote configuration sends them, and a harness scene with the
// analytics services whose remote value "CrossPromoOffer" is that list.
#pragma once
#include <string>
#include <vector>

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "engine/core/Json.hpp"
#include "services/testing/AnalyticsScene.hpp"

namespace Quenzibo::CrossPromo::test {

// One game of the list; `featured` false leaves "Featured" out.
inline engine::Json Game(const std::string& bundle, int position, bool featured = false,
                         std::vector<std::string> icons = {}) {
    engine::Json game = {{"Android_Bundle", bundle},
                         {"CrossPromoBannerPosition", position},
                         {"Icon", icons},
                         {"Color", "#FFD180"},
                         {"Android_URL", "https://play.example/store/apps/details?id=" + bundle},
                         {"Titles", engine::Json::array({{"EN", bundle + " EN"}, {"ES", bundle + " ES"}})}};
    if (featured) game["Featured"] = engine::Json::array({{"EN", "https://img.example/" + bundle + ".png"}});
    return game;
}

inline std::string Offer(const std::vector<engine::Json>& games) {
    return engine::Json{{"GameName", "Tumblewick"},
                        {"Android_StoreURL", "https://play.example/store/apps/dev?id=42"},
                        {"GameInfoList", games}}
        .dump();
}

// A profile whose remote configuration passes after `fetchSeconds` with this offer.
inline std::string ProfileWith(const std::string& offer, float fetchSeconds = 0) {
    return engine::Json{{"analytics", {{"dependencySeconds", 0}, {"fetchSeconds", fetchSeconds}}},
                        {"remoteConfig", {{"CrossPromoOffer", offer}}}}
        .dump();
}

}  // namespace Quenzibo::CrossPromo::test
