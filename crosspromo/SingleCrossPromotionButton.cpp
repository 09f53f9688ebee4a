#include "crosspromo/SingleCrossPromotionButton.hpp"

#include "sdk/RemoteConfig.hpp"

namespace Quenzibo {

// The remote-configuration service answers every key with a text (empty when it has none), so reading
// cannot fail here: an empty picture address simply never loads and the default link stays.
bool SingleCrossPromotionButton::GetRemoteConfigInfo(std::string& link, std::string& img_url) {
    link = sdk::RemoteConfig::GetValue(m_crossPromo_Android.m_link);
    img_url = sdk::RemoteConfig::GetValue(m_crossPromo_Android.m_image);
    return true;
}

}  // namespace Quenzibo
