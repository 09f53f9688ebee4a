// The single source of the promoted games: created on first need from its packaged template, kept for
// the whole run, it reads the remote value "CrossPromoOffer" once (after remote configuration passed
// or 10 s of real time), orders the games (strip games by position, then the store-only ones), notes
// the featured ones, builds each game's strip and store links with the campaign parameters, answers
// names and featured pictures by language, and takes the app to the store scene.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/CrossPromoGameInfo.hpp"
#include "crosspromo/Utilities.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Json.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo::CrossPromo {

class CrossPromoInfoLoader : public Singleton<CrossPromoInfoLoader> {
  public:
    using LanguagePairs = std::vector<std::pair<std::string, std::string>>;  // [code, text]

    struct RetrievedGameInfo {
        std::vector<std::string> Icon;
        std::optional<LanguagePairs> Featured;  // absent: never featured
        std::string Android_Bundle, iOS_ID, Android_URL, iOS_URL, Color;
        std::optional<LanguagePairs> Titles;
        int CrossPromoBannerPosition = 0;

        // The record the views use; `gameName` is the list's "GameName".
        CrossPromoGameInfo GetGameInfoByUrl(int indexInRetrievedList, const std::string& gameName) const;
        // [0] the strip link, [1] the store link.
        std::array<std::string, 2> GetLinks(const std::string& gameName) const;
    };
    struct RetrievedCrossPromoInfo {
        std::string GameName, Android_StoreURL, iOS_StoreURL;
        std::vector<RetrievedGameInfo> GameInfoList;
        // None when the value is not a JSON object.
        static std::optional<RetrievedCrossPromoInfo> FromJson(const engine::Json& json);
    };

    static constexpr float WAIT_SECONDS_INTERVAL = 0.5f;
    static constexpr float MAX_WAIT_SECONDS = 10;

    static inline engine::Event<> OnRawDataRetrieved;
    static inline engine::Event<> OnLanguageChanged;

    // The loader, made from its template "QNZ_CrossPromoInfoLoader" when there is none yet.
    static CrossPromoInfoLoader* FindOrCreate();
    // A view's routine: makes the loader when there is none (and then goes on at the end of the frame),
    // and runs `ready` once the list is ready: at once, or when OnRawDataRetrieved is raised (that
    // subscription is `owner`'s, removed as it runs, or by OnRawDataRetrieved.RemoveAll(owner)).
    static engine::Routine WhenListReady(const engine::Object* owner, std::function<void()> ready);

    const RetrievedCrossPromoInfo& RetrievedInfo() const { return m_retrievedCrossPromoInfo; }
    bool IsRawDataRetrieved() const { return m_isRawDataRetrieved; }
    int TotalGamesAmount() const { return m_totalGamesAmount; }
    int BarGamesAmount() const { return m_barGamesAmount; }
    CrossPromo::StoreThrough StoreThrough() const { return m_storeThrough; }
    const std::string& ClickedBannerGame() const { return m_clickedBannerGame; }
    const std::optional<std::vector<int>>& FeaturedGamesIndexes() const { return m_featuredGamesIndexes; }
    LanguageCode Language() const { return m_language; }
    engine::ScreenOrientation BaseOrientation() const { return m_baseOrientation; }
    bool OrientationChanged() const { return m_orientationChanged; }
    // The record of ordered index `i`, or null.
    CrossPromoGameInfo* GameInfo(int i);

    void SetLanguage(LanguageCode languageCode);
    void SetLanguage(const std::string& languageCodeString);
    // Empty when the index or its list is missing.
    std::string GetGameName(int gameIndex, LanguageCode systemLanguage) const;
    std::string GetFeaturedURL(int gameIndex, LanguageCode systemLanguage) const;
    // `clickedBannerGame` empty: entered through the "More Games" button.
    void GoToStoreScene(int featuredIndex, const std::string& clickedBannerGame);

    // Fills the list from the remote text (the loading routine's last step).
    void FillFromJson(const std::string& text);

    void Awake() override;

    // Read and written by the store scene.
    std::vector<CrossPromoGameInfo> m_gameInfoList;
    int m_featuredIndex = -1;
    bool m_languageJustChanged = false;

  private:
    engine::Routine Loading();

    RetrievedCrossPromoInfo m_retrievedCrossPromoInfo;
    bool m_isRawDataRetrieved = false;
    int m_totalGamesAmount = 0;
    int m_barGamesAmount = 0;
    CrossPromo::StoreThrough m_storeThrough = CrossPromo::StoreThrough::StoreButton;
    std::string m_clickedBannerGame;
    std::optional<std::vector<int>> m_featuredGamesIndexes;
    LanguageCode m_language = LanguageCode::EN;
    engine::ScreenOrientation m_baseOrientation = engine::ScreenOrientation::Portrait;
    bool m_orientationChanged = false;
};

}  // namespace Quenzibo::CrossPromo
