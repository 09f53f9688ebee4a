/*
 * Turns the remote text into the ordered list of promoted games and holds the state that the menu
 * and the store scene share. Awake starts Loading, which waits, reads the text and passes it to
 * FillFromJson; that parses and orders the games, builds the views' records, marks the list ready
 * and raises the event on which WhenListReady's callers wait. From then on an index means a place
 * in the ordered list, the same for the records, the names and the featured pictures.
 * GoToStoreScene notes how the store was entered before it starts the scene load.
 */
#include "crosspromo/CrossPromoInfoLoader.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "sdk/RemoteConfig.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::CrossPromo {
namespace {

// Nothing when the key is missing or is not an array, but an empty list when the array holds no
// usable pair. The difference counts: FillFromJson takes a game as featured as soon as its
// "Featured" is present, even if empty.
std::optional<CrossPromoInfoLoader::LanguagePairs> Pairs(const engine::Json& game, const char* key) {
    auto it = game.find(key);
    if (it == game.end() || !it->is_array()) return std::nullopt;
    CrossPromoInfoLoader::LanguagePairs pairs;
    for (const auto& pair : *it)
        if (pair.is_array() && pair.size() >= 2 && pair[0].is_string() && pair[1].is_string())
            pairs.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    return pairs;
}

// The text of the requested language's pair; else of the last EN pair; else of the first pair.
// Empty when there is no pair at all.
std::string ByLanguage(const std::optional<CrossPromoInfoLoader::LanguagePairs>& pairs,
                       LanguageCode language) {
    if (!pairs || pairs->empty()) return "";
    // The first pair is kept even if its code cannot be parsed. With DE, EN and FR pairs, a
    // request for FR returns the FR text, and a request for ES falls back to the EN text.
    std::string result = pairs->front().second;
    for (const auto& [code, text] : *pairs) {
        auto parsed = Utilities::ParseLanguageCode(code);
        if (!parsed) continue;
        if (*parsed == language) return text;
        if (*parsed == LanguageCode::EN) result = text;
    }
    return result;
}

}  // namespace

std::optional<CrossPromoInfoLoader::RetrievedCrossPromoInfo>
CrossPromoInfoLoader::RetrievedCrossPromoInfo::FromJson(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    RetrievedCrossPromoInfo info;
    info.GameName = engine::JsonValue<std::string>(json, "GameName", "");
    info.Android_StoreURL = engine::JsonValue<std::string>(json, "Android_StoreURL", "");
    info.iOS_StoreURL = engine::JsonValue<std::string>(json, "iOS_StoreURL", "");
    auto list = json.find("GameInfoList");
    // An object without a usable game list is still a valid, empty offer: the loader becomes ready
    // with no games.
    if (list == json.end() || !list->is_array()) return info;
    for (const auto& game : *list) {
        if (!game.is_object()) continue;
        RetrievedGameInfo g;
        if (auto icons = game.find("Icon"); icons != game.end() && icons->is_array())
            for (const auto& icon : *icons)
                if (icon.is_string()) g.Icon.push_back(icon.get<std::string>());
        g.Featured = Pairs(game, "Featured");
        g.Titles = Pairs(game, "Titles");
        g.Android_Bundle = engine::JsonValue<std::string>(game, "Android_Bundle", "");
        g.iOS_ID = engine::JsonValue<std::string>(game, "iOS_ID", "");
        g.Android_URL = engine::JsonValue<std::string>(game, "Android_URL", "");
        g.iOS_URL = engine::JsonValue<std::string>(game, "iOS_URL", "");
        g.Color = engine::JsonValue<std::string>(game, "Color", "");
        // A game without this field gets 0 and so appears in the store but not in the strip.
        g.CrossPromoBannerPosition = engine::JsonValue<int>(game, "CrossPromoBannerPosition", 0);
        info.GameInfoList.push_back(std::move(g));
    }
    return info;
}

std::array<std::string, 2> CrossPromoInfoLoader::RetrievedGameInfo::GetLinks(
    const std::string& gameName) const {
    // Without a valid URL both links are the same one, built from the bundle and carrying no
    // campaign parameter. Otherwise they differ in the prefix alone: for a list named "Foo" the
    // strip link gets CP_BNR.Foo and the store link CP_STR.Foo.
    if (!Utilities::CheckValidURL(Android_URL)) {
        std::string root = Utilities::_AndroidLinkRoot + Android_Bundle;
        return {root, root};
    }
    return {Utilities::AddParamsToURL(Android_URL, {{"pcn", "CP_BNR." + gameName}}),
            Utilities::AddParamsToURL(Android_URL, {{"pcn", "CP_STR." + gameName}})};
}

CrossPromoGameInfo CrossPromoInfoLoader::RetrievedGameInfo::GetGameInfoByUrl(
    int indexInRetrievedList, const std::string& gameName) const {
    CrossPromoGameInfo info;
    info.m_bundle = Android_Bundle;
    info.m_iconSpritesURLs = Icon;
    info.m_links = GetLinks(gameName);
    info.m_color = Utilities::ParseHtmlColor(Color);
    info.m_indexInRetrievedList = indexInRetrievedList;
    // True even if the game lists no icon; a box corrects its own copy of the flag when its first
    // load fails.
    info.m_hasIcon = true;
    return info;
}

CrossPromoInfoLoader* CrossPromoInfoLoader::FindOrCreate() {
    if (auto* loader = Instance()) return loader;
    // The packaged template comes first; a bare object with the component stands in when there is
    // none.
    if (const auto* objectTemplate = engine::Resources::LoadTemplate(Utilities::_crossPromoInfoLoaderName))
        engine::GameObject::Instantiate(*objectTemplate);
    else
        engine::GameObject::Create(Utilities::_crossPromoInfoLoaderName)
            ->AddComponent<CrossPromoInfoLoader>();
    return Instance();
}

engine::Routine CrossPromoInfoLoader::WhenListReady(const engine::Object* owner,
                                                    std::function<void()> ready) {
    if (!Instance()) {
        FindOrCreate();
        co_await engine::WaitForEndOfFrame();
    }
    // Asked again after the wait, as the loader may have been created only just now.
    if (Instance() && Instance()->IsRawDataRetrieved()) {
        ready();
        co_return;
    }
    // Runs once: the owner's subscriptions to this event are removed before `ready` is called, so
    // a later fill does not call it again.
    OnRawDataRetrieved.Add(owner, [owner, ready] {
        OnRawDataRetrieved.RemoveAll(owner);
        ready();
    });
}

void CrossPromoInfoLoader::Awake() {
    // A second loader leaves before it registers itself or starts a wait of its own, so the first
    // one and its list stay in use.
    if (Instance() && Instance() != this) {
        gameObject()->SetActive(false);
        engine::Object::Destroy(gameObject());
        return;
    }
    Singleton::Awake();
    engine::GameObject::DontDestroyOnLoad(gameObject());
    // Taken at the start, before GoToStoreScene can turn the screen, so it keeps the orientation
    // the app had then.
    m_baseOrientation = engine::Screen::orientation();
    SetLanguage(Utilities::GetSystemLanguage());
    StartCoroutine(Loading());
}

engine::Routine CrossPromoInfoLoader::Loading() {
    float start = engine::Time::realtimeSinceStartup();
    if (auto* firebase = FirebaseManager::Instance())
        co_await firebase->WaitToInitializeOrTimeOut(start, MAX_WAIT_SECONDS, WAIT_SECONDS_INTERVAL);
    else
        co_await engine::WaitForSecondsRealtime(MAX_WAIT_SECONDS);  // nothing will pass: the wait times out
    FillFromJson(sdk::RemoteConfig::GetValue(Utilities::_RemoteConfigJson));
}

void CrossPromoInfoLoader::FillFromJson(const std::string& text) {
    std::optional<RetrievedCrossPromoInfo> parsed;
    if (auto json = engine::ParseJson(text)) parsed = RetrievedCrossPromoInfo::FromJson(*json);
    // An unreadable text leaves the list not ready and raises no event, so waiting views go on
    // waiting.
    if (!parsed) {
        if (text.empty())
            engine::Log::Warning("[QNZ - CrossPromo] Retrieved Info is NULL");
        else
            engine::Log::Warning(
                "[QNZ - CrossPromo] The promoted-games list is not readable: no games this run");
        return;
    }
    m_retrievedCrossPromoInfo = std::move(*parsed);
    auto& games = m_retrievedCrossPromoInfo.GameInfoList;
    // Counts the games as parsed. Those with a negative position are dropped further down, so this
    // can be larger than the number of records.
    m_totalGamesAmount = static_cast<int>(games.size());
    std::vector<int> strip;
    for (int i = 0; i < m_totalGamesAmount; ++i)
        if (games[i].CrossPromoBannerPosition >= 1) strip.push_back(i);
    m_barGamesAmount = static_cast<int>(strip.size());
    // The sort is stable, so games with equal positions keep their order from the list. Positions
    // 3, 0, 1, 2, -1 give the strip indices 0, 2, 3, sorted to 2, 3, 0; index 1 then follows as
    // store-only and index 4 is left out.
    std::stable_sort(strip.begin(), strip.end(), [&](int a, int b) {
        return games[a].CrossPromoBannerPosition < games[b].CrossPromoBannerPosition;
    });
    std::vector<RetrievedGameInfo> ordered;
    auto take = [&](int i) {
        if (games[i].Featured) {
            if (!m_featuredGamesIndexes) m_featuredGamesIndexes.emplace();
            // The size before the push is the place this game is about to take, so the index fits
            // the new order and not the received one.
            m_featuredGamesIndexes->push_back(static_cast<int>(ordered.size()));
        }
        ordered.push_back(games[i]);
    };
    for (int i : strip) take(i);
    for (int i = 0; i < m_totalGamesAmount; ++i)
        if (games[i].CrossPromoBannerPosition == 0) take(i);
    games = std::move(ordered);
    // Built from the reordered games one for one, so an index picks the same game in both lists.
    m_gameInfoList.clear();
    for (int i = 0; i < static_cast<int>(games.size()); ++i)
        m_gameInfoList.push_back(games[i].GetGameInfoByUrl(i, m_retrievedCrossPromoInfo.GameName));
    // Set after both lists are complete and before the event, so that a listener finds everything
    // in place.
    m_isRawDataRetrieved = true;
    OnRawDataRetrieved.Invoke();
}

// The pointer leads into the vector, which the next fill rebuilds, so it should be looked up anew
// and not stored.
CrossPromoGameInfo* CrossPromoInfoLoader::GameInfo(int i) {
    return i >= 0 && i < static_cast<int>(m_gameInfoList.size()) ? &m_gameInfoList[i] : nullptr;
}

// The event is raised even if the language stays the same, and also from Awake with the device's
// language.
void CrossPromoInfoLoader::SetLanguage(LanguageCode languageCode) {
    m_language = languageCode;
    m_languageJustChanged = true;
    OnLanguageChanged.Invoke();
}

void CrossPromoInfoLoader::SetLanguage(const std::string& languageCodeString) {
    SetLanguage(Utilities::GetLanguageCodeFromString(languageCodeString));
}

std::string CrossPromoInfoLoader::GetGameName(int gameIndex, LanguageCode systemLanguage) const {
    const auto& games = m_retrievedCrossPromoInfo.GameInfoList;
    if (gameIndex < 0 || gameIndex >= static_cast<int>(games.size())) return "";
    return ByLanguage(games[gameIndex].Titles, systemLanguage);
}

std::string CrossPromoInfoLoader::GetFeaturedURL(int gameIndex, LanguageCode systemLanguage) const {
    const auto& games = m_retrievedCrossPromoInfo.GameInfoList;
    if (gameIndex < 0 || gameIndex >= static_cast<int>(games.size())) return "";
    return ByLanguage(games[gameIndex].Featured, systemLanguage);
}

void CrossPromoInfoLoader::GoToStoreScene(int featuredIndex, const std::string& clickedBannerGame) {
    // Judged by the orientation noted in Awake, not the current one. An app that started in
    // landscape is turned to portrait for the store, and the flag records that this happened.
    if (m_baseOrientation == engine::ScreenOrientation::LandscapeLeft ||
        m_baseOrientation == engine::ScreenOrientation::LandscapeRight) {
        m_orientationChanged = true;
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    }
    m_clickedBannerGame = clickedBannerGame;
    m_featuredIndex = featuredIndex;
    // An empty bundle is the only sign of an entry through the button, so a tap in the strip has
    // to pass a non-empty one.
    m_storeThrough = clickedBannerGame.empty() ? CrossPromo::StoreThrough::StoreButton
                                               : CrossPromo::StoreThrough::BannerGame;
    // Straight through the engine: no loading scene, no cover, no interstitial. Asynchronous, so the
    // tapped button is not destroyed while its click runs.
    engine::SceneManager::LoadSceneAsync(Utilities::_DefaultCrossPromoStoreSceneName);
}

}  // namespace Quenzibo::CrossPromo
