// A stand-alone button that promotes one of the maker's apps with a picture and a link from remote
// configuration: it shows the scene's default picture and link until remote configuration has passed
// and the remote picture has loaded. A tap opens the link after the parental gate, telling the ads
// service first that the coming pause is the app's own.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Quenzibo {

class CrossPromotionButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> image;
    std::shared_ptr<engine::Sprite> default_sprite;
    std::string default_android_link;
    std::string default_ios_link;  // not used on Android

    const std::string& default_link() const { return default_android_link; }
    const std::string& currentLink() const { return link; }

    // Fills the link and picture address from remote configuration; false when they could not be read.
    virtual bool GetRemoteConfigInfo(std::string& link, std::string& img_url) = 0;
    // The click: the gate, then the link.
    virtual void OpenLink();

    void Start() override;
    void OnDestroy() override;

  protected:
    // What a click does once the gate has passed; answers whether the link opened.
    bool OpenNow();
    std::string link;

  private:
    void InitializeFromRemote();
};

}  // namespace Quenzibo
