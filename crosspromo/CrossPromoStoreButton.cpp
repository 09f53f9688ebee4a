/*
 * Runs the menu button that leads to the store scene. Enabling it shows the loading state and
 * starts a wait for the list; MakeUsable ends that state, and clicks are ignored until then. The
 * label follows two language events, one subscribed from Start to OnDestroy, the other from
 * OnEnable to OnDisable.
 */
#include "crosspromo/CrossPromoStoreButton.hpp"

#include "crosspromo/CrossPromoInfoLoader.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Text.hpp"
#include "services/localization/Localization.hpp"

namespace Quenzibo::CrossPromo {

void CrossPromoStoreButton::Start() {
    if (auto* texts = Localization::Instance())
        texts->OnChangeLanguage.Add(this, &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::OnDestroy() {
    if (auto* texts = Localization::Instance())
        texts->OnChangeLanguage.Remove(this, &CrossPromoStoreButton::SetMoreGamesText);
    // The event is static and outlives this button, so nothing registered under it may stay
    // behind.
    CrossPromoInfoLoader::OnRawDataRetrieved.RemoveAll(this);
}

void CrossPromoStoreButton::OnEnable() {
    if (m_cloudsIMG) m_cloudsIMG->color = engine::Color::White().WithAlpha(0.5f);
    if (m_logoGO) m_logoGO->SetActive(false);
    if (m_loadingGO) m_loadingGO->SetActive(true);
    // Reset on every enable, since the flag would otherwise still be true from the last time the
    // button was shown.
    m_clickable = false;
    StartCoroutine(CrossPromoInfoLoader::WhenListReady(this, [this] { MakeUsable(); }));
    SetMoreGamesText();
    // CrossPromoStoreManager::ClickBackButton reads this name to find its way back.
    if (const auto* scene = engine::SceneManager::GetActiveScene()) {
        engine::Prefs::SetString(Utilities::_PP_backSceneKey, scene->name());
        engine::Prefs::Save();
    }
    CrossPromoInfoLoader::OnLanguageChanged.Add(this, &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::MakeUsable() {
    if (m_cloudsIMG) m_cloudsIMG->color = engine::Color::White();
    if (m_logoGO) m_logoGO->SetActive(true);
    if (m_loadingGO) m_loadingGO->SetActive(false);
    m_clickable = true;
}

void CrossPromoStoreButton::OnDisable() {
    CrossPromoInfoLoader::OnLanguageChanged.Remove(this, &CrossPromoStoreButton::SetMoreGamesText);
}

void CrossPromoStoreButton::SetMoreGamesText() {
    auto* loader = CrossPromoInfoLoader::Instance();
    LanguageCode language =
        Utilities::AppLanguageOr(loader ? loader->Language() : Utilities::GetSystemLanguage());
    if (m_moreGamesText) m_moreGamesText->text = Utilities::MoreGamesLabel(language);
}

void CrossPromoStoreButton::ClickOfferwallButton() {
    if (!m_clickable) return;
    // -1 and an empty name mean that no strip game was clicked. Without a loader the default store
    // scene is opened directly.
    if (auto* loader = CrossPromoInfoLoader::Instance())
        loader->GoToStoreScene(-1, "");
    else
        engine::SceneManager::LoadSceneAsync(Utilities::_DefaultCrossPromoStoreSceneName);
}

}  // namespace Quenzibo::CrossPromo
