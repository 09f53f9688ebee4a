// One shown promoted game as the views use it, in the order of the promoted-games list.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace Quenzibo::CrossPromo {

struct CrossPromoGameInfo {
    std::string m_bundle = "MissingGameBundle";
    std::vector<std::string> m_iconSpritesURLs;
    std::string m_featuredSpriteURL;     // chosen for the store's language by the store scene
    std::array<std::string, 2> m_links;  // [0] the strip link, [1] the store link
    engine::Color m_color = engine::Color::White();
    int m_indexInRetrievedList = 0;
    bool m_hasIcon = false;
    bool m_hasFeatured = false;
    bool m_isFeaturedReady = false;
};

}  // namespace Quenzibo::CrossPromo
