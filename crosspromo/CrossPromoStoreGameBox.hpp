// One game tile of the store scene: the game's icon over its colour with its name below, under a white
// cover that fades away once the picture (or its placeholder) is shown; only then can it be tapped.
// A tap opens the game's store page with the campaign parameters, after the parental gate.
// CrossPromoStoreFeatured is the wide banner form of the same tile.
#pragma once
#include <string>

#include "crosspromo/Utilities.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quenzibo::CrossPromo {

struct CrossPromoGameInfo;

class CrossPromoStoreGameBox : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;

    // Template-set.
    engine::Handle<engine::Image> m_gameIcon;
    engine::Handle<engine::Image> m_background;
    engine::Handle<engine::Text> m_gameNameText;
    engine::Handle<engine::Image> m_fadeImg;
    engine::Handle<engine::Button> m_button;

    CrossPromoStoreGameBox* Initialize(int index, LanguageCode systemLanguage);
    void Click();

    bool HasIcon() const { return m_hasIcon; }
    int Index() const { return m_index; }
    LanguageCode Language() const { return m_systemLanguage; }
    // The store link this tile opens: the strip or store link with "pscn" set.
    std::string Link() const;

    void OnEnable() override;

  protected:
    // The part of the tile the name label takes (its top anchor).
    virtual float NameTop() const;
    virtual std::string PictureUrl(const CrossPromoGameInfo& game) const;
    virtual std::shared_ptr<engine::Sprite> Placeholder() const { return Utilities::GetDefaultIcon(); }
    virtual std::string FailLine(const std::string& url) const {
        return "[QNZ-CrossPromo] Game icon not retrieved: " + url + " - FAIL";
    }
    virtual bool CyclesIcons() const { return true; }

    bool m_hasIcon = true;
    int m_index = 0;
    LanguageCode m_systemLanguage = LanguageCode::EN;

  private:
    engine::Routine NameArea();
    void Load();
    void Show();
    engine::Routine IconCycle();
    engine::Routine CoverFade();
};

class CrossPromoStoreFeatured : public CrossPromoStoreGameBox {
  public:
    bool HasFeatured() const { return m_hasIcon; }

  protected:
    float NameTop() const override { return 0.2f; }
    std::string PictureUrl(const CrossPromoGameInfo& game) const override;
    std::shared_ptr<engine::Sprite> Placeholder() const override { return Utilities::GetDefaultFeatured(); }
    std::string FailLine(const std::string& url) const override {
        return "[QNZ-CrossPromo] Game featured not retrieved: " + url + " - FAIL";
    }
    bool CyclesIcons() const override { return false; }
};

}  // namespace Quenzibo::CrossPromo
