// The parents' popup: links to the maker's store page, the label's web site, its privacy policy and
// its social pages, a rating action and a close button. It shows only when opened through the parental
// gate. Before a link opens, the ads service hears that the coming pause is the app's own.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
class ContentSizeFitter;
}  // namespace engine

namespace Quenzibo {

class Popup;

class ParentalPanel : public engine::Component {
  public:
    enum class SocialMediaNetwork { INSTAGRAM = 0, TIKTOK = 1, FACEBOOK = 2, TWITTER = 3 };

    // Scene-set.
    engine::Handle<Popup> popup;
    engine::Handle<engine::ContentSizeFitter> contentSizeFitter;  // root of the self-sizing layout
    engine::Handle<engine::Button> moreGamesButton, closeButton;
    std::vector<engine::Handle<engine::Button>> socialMediaButtons;  // by SocialMediaNetwork

    // Settings. The app's owner supplies the label's real addresses; the web site and privacy page
    // default to a reserved example domain so that nothing points at a stranger's site. The store
    // page and the social pages have no address until the owner gives one, and a link button without
    // an address is not shown: a guessed account could be anyone's.
    std::string URL_MORE_Android;
    std::string URL_PLIMSY = "https://plimsy.example/";
    std::string URL_PRIVACY = "https://plimsy.example/privacy";
    std::array<std::string, 4> RRSS_URL;

    void OpenPlimsy();
    void OpenPrivacy();
    void ClickRateApp();
    void ClickMoreGames();
    void OpenRRSS(SocialMediaNetwork network);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OpenURL(const std::string& url);
    bool IsOpen() const;
    void Opened();
    void LanguageChanged();
    void RefreshLayout();

    std::vector<engine::Handle<engine::ContentSizeFitter>> allContentSizeFitters;
};

}  // namespace Quenzibo
