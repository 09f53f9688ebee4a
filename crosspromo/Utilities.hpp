// The cross-promotion library's constants, its "More Games" label table, the language helpers and the
// store-link helpers. Apart from the app's own Utilities (shell/layout).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace Quenzibo::CrossPromo {

enum class LanguageCode { EN = 0, ES = 1, FR = 2, IT = 3, PT = 4, DE = 5, RU = 6, ID = 7 };
// How the store scene was entered.
enum class StoreThrough { StoreButton = 0, BannerGame = 1 };
enum class Orientation { HORIZONTAL = 0, VERTICAL = 1 };
// What a tap on a strip game does: open its strip link, or lead to the store scene.
enum class BannerGameClickAction { GAME = 0, STORE = 1 };

// A query in its order: a piece without "=" has no value.
using URLParams = std::vector<std::pair<std::string, std::optional<std::string>>>;

class Utilities {
  public:
    static constexpr const char* _DefaultCrossPromoStoreSceneName = "QNZ_CrossPromoStore";
    static constexpr const char* _AndroidLinkRoot = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* _RemoteConfigJson = "CrossPromoOffer";
    static constexpr const char* _crossPromoInfoLoaderName = "QNZ_CrossPromoInfoLoader";
    static constexpr const char* _crossPromoBarGameBoxName = "QNZ_CrossPromoBarGameBox";
    static constexpr const char* _crossPromoStoreGameBoxName = "QNZ_CrossPromoStoreGameBox";
    static constexpr const char* _crossPromoStoreFeaturedName = "QNZ_CrossPromoStoreFeatured";
    static constexpr float _featuredImageAspectRatio = 0.48828125f;  // height / width of a featured picture
    static constexpr const char* _DefaultIconName = "QNZ_DefaultIcon";
    static constexpr const char* _DefaultFeaturedName = "QNZ_DefaultFeatured";
    static constexpr const char* _PP_backSceneKey = "HNWUUU-j554421dknahlsudysuy%7twdgwkbdkwgkgw";

    static const std::map<LanguageCode, std::string>& MoreGamesLocalization();
    static const std::map<engine::SystemLanguage, LanguageCode>& systemLanguageMap();
    // The language's entry, the EN one when the language is EN or missing from the table.
    static std::string MoreGamesLabel(LanguageCode language);

    static const char* Name(LanguageCode code);
    // The code whose name is exactly `text` (upper case); none otherwise.
    static std::optional<LanguageCode> ParseLanguageCode(const std::string& text);
    static LanguageCode GetSystemLanguage();
    static LanguageCode GetLanguageCodeFromString(const std::string& text);
    // The app's language when the text tables' service runs and its language is one of the eight;
    // otherwise `fallback`.
    static LanguageCode AppLanguageOr(LanguageCode fallback);

    // An absolute http or https address.
    static bool CheckValidURL(const std::string& url);
    static std::string GetNonParamsURL(const std::string& url);
    // The query after the first "?" (a later "?" belongs to it; a fragment does not), piece by piece.
    static URLParams GetURLParams(const std::string& url);
    // The address with each parameter set in its old place or appended. Text already escaped stays as it
    // is (no "%" becomes "%25"); the fragment stays at the end.
    static std::string AddParamsToURL(const std::string& url, const URLParams& parameters);

    // "#RRGGBB", "#RGB", "#RRGGBBAA", "#RGBA" or a basic colour name; transparent black otherwise.
    static engine::Color ParseHtmlColor(const std::string& text);

    static std::shared_ptr<engine::Sprite> GetDefaultIcon();
    static std::shared_ptr<engine::Sprite> GetDefaultFeatured();
};

}  // namespace Quenzibo::CrossPromo
