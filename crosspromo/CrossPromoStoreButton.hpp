// The menu's "More Games" button: a loading sign and half-clear clouds until the promoted-games list is
// ready, then its logo; its label comes from the built-in table in the app's language; it records the
// scene to come back to and opens the store scene.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Quenzibo::CrossPromo {

class CrossPromoStoreButton : public engine::Component {
  public:
    // Scene-set.
    engine::Handle<engine::GameObject> m_logoGO, m_loadingGO;
    engine::Handle<engine::RawImage> m_cloudsIMG;
    engine::Handle<engine::Text> m_moreGamesText;

    bool clickable() const { return m_clickable; }
    void ClickOfferwallButton();
    void SetMoreGamesText();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void MakeUsable();

    bool m_clickable = false;
};

}  // namespace Quenzibo::CrossPromo
