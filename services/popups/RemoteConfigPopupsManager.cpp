/*
 * Turns moments of play into popup openings. Once Firebase is ready the JSON is parsed, waiting
 * popups register and take their conditions, and after that the session may be counted and the ad
 * and scene events are hooked. A moment runs its subscribers, which put themselves on a shared
 * list by priority; the list is then emptied and its popups opened. When no registered popup is
 * open any more, OnPopupQueueEnded releases an interstitial held by BeforeInterstitial. The
 * session, time and game counters come from Prefs and go back there on pause and quit.
 */
#include "services/popups/RemoteConfigPopupsManager.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/popups/Popup.hpp"

namespace Quenzibo {
namespace {
double Now() {
    return engine::Time::realtimeSinceStartup();
}

// A counter at or past its start and, with a step, on one of the step's multiples; without a step,
// exactly at its start.
bool CountHolds(int count, int start, int step) {
    // A negative start switches the whole test off, whatever the step says.
    if (start < 0) return true;
    if (count < start) return false;
    // Start 3 with step 2 holds at 3, 5 and 7; start 3 without a step holds at 3 alone. A step of
    // 0 or -1 takes the equality branch, so there is no division by zero.
    return step >= 1 ? (count - start) % step == 0 : count == start;
}

// Raises an event whose handlers are for once only: they are dropped before they run.
void RaiseOnce(engine::Event<>& event) {
    // Runs from a copy, so a handler that subscribes again while it runs is kept for the next
    // raise and not wiped by the Clear.
    auto handlers = event;
    event.Clear();
    handlers.Invoke();
}
}  // namespace

// The text read field by field, as a field-mapped reader does: what is missing or of another type
// keeps its default (numbers held to their range). Null when the text is no JSON object.
std::optional<RemoteConfigPopupsManager::PopupConfigDataContainer> RemoteConfigPopupsManager::ParseContainer(
    const std::string& text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    RemoteConfigPopupsManager::PopupConfigDataContainer container;
    auto popups = json->find("popups");
    // An object without a popups array is still a successful read: the result is an empty
    // container, not null, and no popup gets conditions from it.
    if (popups == json->end() || !popups->is_array()) return container;
    for (auto& entry : *popups) {
        RemoteConfigPopupsManager::PopupConfigData data;
        data.name = engine::JsonValue<std::string>(entry, "name", "");
        auto list = entry.is_object() ? entry.find("anyConditions") : entry.end();
        if (entry.is_object() && list != entry.end() && list->is_array())
            for (auto& c : *list) {
                RemoteConfigPopup::Conditions conditions;
                conditions.game_moment = engine::JsonValue<std::string>(c, "game_moment", "");
                // Pairs each key with the field it fills, so the five numbers share one reading
                // rule; a missing key leaves the field at -1, which turns its test off.
                for (auto [key, field] : {std::pair{"session_count", &conditions.session_count},
                                          std::pair{"session_step", &conditions.session_step},
                                          std::pair{"time_minutes", &conditions.time_minutes},
                                          std::pair{"games_played", &conditions.games_played},
                                          std::pair{"games_step", &conditions.games_step}})
                    engine::ReadJsonNumber(c, key, *field, std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max(), "RemoteConfigPopupsManager");
                data.anyConditions.push_back(std::move(conditions));
            }
        container.popups.push_back(std::move(data));
    }
    return container;
}

void RemoteConfigPopupsManager::Awake() {
    Singleton::Awake();
    _gamesPlayedCount = engine::Prefs::GetInt(GAMES_PLAYED_PPKEY, 0);
    // Start of the running stretch of play; the stored total read next covers the stretches
    // already saved.
    _sessionLastStartTime = Now();
    _sessionTotalTime = engine::Prefs::GetFloat(PLAYED_TIME_PPKEY, 0);
    if (appStartTargetScene.empty()) appStartTargetScene = engine::SceneManager::NameOf(0);
}

void RemoteConfigPopupsManager::Start() {
    auto* firebase = FirebaseManager::Instance();
    if (!firebase) {
        engine::Log::Warning("[RemoteConfigPopupsManager.Start] No FirebaseManager: no popup is scheduled");
        return;
    }
    if (firebase->IsInitialized())
        ReadJson();
    else
        firebase->OnInitializationPass.Add(this, &RemoteConfigPopupsManager::ReadJson);
}

void RemoteConfigPopupsManager::ReadJson() {
    auto* firebase = FirebaseManager::Instance();
    // Unhooked first, so the JSON is read once even if the initialization event is raised again.
    if (firebase) firebase->OnInitializationPass.Remove(this, &RemoteConfigPopupsManager::ReadJson);
    std::string text = firebase ? firebase->GetValue(remoteKey) : "";
    // The default stands in for an empty remote value only; remote text that fails to parse does
    // not fall back to it.
    if (text.empty()) {
        engine::Log::Info("[RemoteConfigPopUpsManager] " + remoteKey +
                          " couldn't be loaded. Loading DEFAULT json.");
        if (auto resource = engine::Resources::LoadText(defaultJsonResource()))
            text = *resource;
        else
            engine::Log::Error("[RemoteConfigPopUpsManager] ERROR: " + defaultJsonResource() + " not found.");
    }
    if (auto container = ParseContainer(text)) {
        _popupConditionsContainer = std::move(*container);
        _isPopUpInfoReady = true;
    } else {
        engine::Log::Error("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");
    }
    // Set on failure as well, unlike _isPopUpInfoReady, and the event below is raised either way:
    // popups already waiting then register without conditions.
    _popupInfoRead = true;
    RaiseOnce(OnPopupInfoReady);
    // Comes after the popups have registered, since it may raise start_app, and a popup not yet
    // subscribed would miss that moment.
    Initialize();
}

void RemoteConfigPopupsManager::Initialize() {
    engine::Log::Info("[RemoteConfigPopupsManager.Initialize]");
    initialized_ = true;
    auto* active = engine::SceneManager::GetActiveScene();
    // The target scene may have become active before the JSON was read, and no scene change would
    // follow for it; otherwise OnSceneChanged counts the session on arrival.
    if (!manualAppStartMoment && active && active->name() == appStartTargetScene) CountSession();
    if (auto* ads = AdsManager::Instance())
        ads->interstitial().OnClosed.Add(this, &RemoteConfigPopupsManager::InterstitialClosed);
    else
        engine::Log::Warning("[RemoteConfigPopupsManager.Initialize] No AdsManager: no after_ad moment");
    engine::SceneManager::activeSceneChanged.Add(this, &RemoteConfigPopupsManager::OnSceneChanged);
}

void RemoteConfigPopupsManager::OnDisable() {
    if (auto* firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &RemoteConfigPopupsManager::ReadJson);
    engine::SceneManager::activeSceneChanged.Remove(this, &RemoteConfigPopupsManager::OnSceneChanged);
    if (auto* ads = AdsManager::Instance()) {
        ads->interstitial().OnClosed.Remove(this, &RemoteConfigPopupsManager::InterstitialClosed);
        ads->interstitial().OnShown.Remove(this, &RemoteConfigPopupsManager::InterstitialShownMeanwhile);
    }
}

void RemoteConfigPopupsManager::CountSession() {
    if (_hasAddSessionCount) return;
    _hasAddSessionCount = true;
    // The stored count is read here and not in Awake: with 4 stored this run becomes session 5,
    // and until this point _sessionCount is 0. At the top of the int range it stays there.
    _sessionCount = engine::SaturatingAdd(engine::Prefs::GetInt(SESSION_COUNT_PPKEY, 0), 1);
    // Raised after the count, so a start_app entry with session_count 1 holds in the very first
    // session.
    InvokeMoment(GameMoment::start_app);
}

void RemoteConfigPopupsManager::AppStart() {
    auto* active = engine::SceneManager::GetActiveScene();
    // A call made before the JSON was read is dropped, not remembered, so the caller has to wait
    // until the manager has initialized.
    if (initialized_ && active && active->name() == appStartTargetScene) CountSession();
}

double RemoteConfigPopupsManager::sessionTotalSeconds() const {
    // Includes the unsaved stretch: 600 seconds saved and 90 since the last start give 690, or
    // 11.5 minutes.
    return _sessionTotalTime + (Now() - _sessionLastStartTime);
}

int RemoteConfigPopupsManager::GameFinished(int addCount) {
    // Added before the moment is raised, so games_played 3 is met as the third game ends, not at
    // the fourth.
    _gamesPlayedCount = engine::SaturatingAdd(_gamesPlayedCount, addCount);
    return InvokeMoment(GameMoment::game_finish);
}

int RemoteConfigPopupsManager::BackToMenu() {
    return InvokeMoment(GameMoment::back_to_menu);
}

int RemoteConfigPopupsManager::InvokeMoment(GameMoment moment) {
    // Each subscribed popup tests its conditions inside this call and, if one holds, adds itself
    // to popupsConditionMet, which is why the list can be read right after.
    OnMoment[static_cast<int>(moment)].Invoke(moment);
    // Taken before the list is cut, so with enqueuePopups off the result can be 3 while a single
    // popup, the one of highest priority, is opened.
    int count = static_cast<int>(popupsConditionMet.size());
    engine::Log::Info(std::string("[RemoteConfigPopupsManager.InvokeMoment] ") +
                      RemoteConfigPopup::Name(moment) + ": " + std::to_string(count) + " popups qualify");
    if (count == 0) return 0;
    if (!enqueuePopups) popupsConditionMet.resize(1);
    // The shared list is emptied before anything opens, so a moment raised from within an opening
    // starts with a clean list and cannot disturb this loop.
    auto toOpen = std::move(popupsConditionMet);
    popupsConditionMet.clear();
    for (auto& handle : toOpen)
        if (auto* remote = handle.get()) {
            // Must precede Open, because SendShownEvent reports this value and then resets it.
            remote->_lastMoment = moment;
            if (auto* p = remote->popup()) p->Open();
        }
    return count;
}

bool RemoteConfigPopupsManager::CheckConditions(const Conditions& c) const {
    // All three tests of an entry must hold. The time is a threshold, not a single hit:
    // time_minutes 10 holds at every check from ten minutes of total play onward.
    return CountHolds(_sessionCount, c.session_count, c.session_step) &&
           (c.time_minutes < 0 || sessionTotalMinutes() >= static_cast<float>(c.time_minutes)) &&
           CountHolds(_gamesPlayedCount, c.games_played, c.games_step);
}

void RemoteConfigPopupsManager::AddPopupToConditionMet(RemoteConfigPopup* popup) {
    // The first to arrive keeps the place; a second popup of equal priority is left out for this
    // moment and is not part of the returned count.
    for (auto& met : popupsConditionMet)
        if (met && met->priority() == popup->priority()) return;  // one popup per priority value
    // Inserting before the first lower priority keeps the list descending: 5 arriving at 9, 3
    // gives 9, 5, 3.
    auto at = std::find_if(popupsConditionMet.begin(), popupsConditionMet.end(),
                           [popup](auto& met) { return met && met->priority() < popup->priority(); });
    popupsConditionMet.insert(at, popup);
}

bool RemoteConfigPopupsManager::ValidatePopup(RemoteConfigPopup* popup) {
    const std::string& name = popup->popupName();
    // A name whose handle has gone empty may be taken again; while its popup lives, the first one
    // to register holds it.
    if (popupDic.contains(name) && popupDic[name]) {
        engine::Log::Info("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: " + name);
        return false;
    }
    popupDic[name] = popup;
    if (auto* p = popup->popup()) p->OnClose.Add(this, &RemoteConfigPopupsManager::PopupClosed);
    auto& list = _popupConditionsContainer.popups;
    auto entry = std::find_if(list.begin(), list.end(), [&](auto& data) { return data.name == name; });
    if (!_isPopUpInfoReady || entry == list.end()) {
        engine::Log::Info("[RemoteConfigPopUpsManager] PopUp with name " + name + " not found in JSON");
        // Still registered: without an entry it gets no conditions, but it can be opened by name
        // and, while open, it delays the end of the queue.
        return true;
    }
    popup->conditions = entry->anyConditions;
    return true;
}

bool RemoteConfigPopupsManager::IsAdded(const RemoteConfigPopup* popup) const {
    auto it = popupDic.find(popup->popupName());
    // Compares the popup itself and not just its name, so destroying a refused duplicate does not
    // unregister the one that holds the name.
    return it != popupDic.end() && it->second.get() == popup;
}

void RemoteConfigPopupsManager::Remove(RemoteConfigPopup* popup) {
    if (!IsAdded(popup)) return;
    if (auto* p = popup->popup()) p->OnClose.Remove(this, &RemoteConfigPopupsManager::PopupClosed);
    popupDic.erase(popup->popupName());
}

bool RemoteConfigPopupsManager::IsPopupInJson(const std::string& popupName) const {
    auto& list = _popupConditionsContainer.popups;
    return _isPopUpInfoReady &&
           std::any_of(list.begin(), list.end(), [&](auto& data) { return data.name == popupName; });
}

void RemoteConfigPopupsManager::ForceOpenPopupWithId(const std::string& popupName) {
    // Looked up with find, because operator[] would insert an empty entry that IsPopupRegistered
    // would then report as registered.
    auto it = popupDic.find(popupName);
    Popup* p = it != popupDic.end() && it->second ? it->second->popup() : nullptr;
    const std::string opening =
        "[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id '" + popupName;
    if (!p) {
        engine::Log::Error(opening + "' not found.");
        return;
    }
    if (p->isOpen()) {
        engine::Log::Error(opening + "' is already open.");
        return;
    }
    p->Open();
}

void RemoteConfigPopupsManager::PopupClosed() {
    // Any registered popup still open keeps the queue going, also one that no moment opened. This
    // relies on the closing popup no longer counting as open when OnClose is raised.
    for (auto& [name, remote] : popupDic)
        if (remote && remote->popup() && remote->popup()->isOpen()) return;
    RaiseOnce(OnPopupQueueEnded);
}

void RemoteConfigPopupsManager::OnSceneChanged(engine::SceneInfo previous, engine::SceneInfo current) {
    engine::Log::Info("[RemoteConfigPopupsManager.OnSceneChanged] prev = " + previous.name +
                      "; current = " + current.name);
    // Tested before the menu check, so the arrival that counts the session is not also a
    // back_to_menu, even when both settings name the same scene.
    if (!manualAppStartMoment && !_hasAddSessionCount && current.name == appStartTargetScene) {
        CountSession();
        return;
    }
    // The ignored names are matched against the scene being left: coming from one of them to the
    // menu raises no moment.
    if (std::find(ignoredSceneNames.begin(), ignoredSceneNames.end(), previous.name) !=
        ignoredSceneNames.end())
        return;
    if (!menuSceneName.empty() && current.name == menuSceneName) BackToMenu();
}

void RemoteConfigPopupsManager::OnApplicationPause(bool paused) {
    // Pausing closes the current stretch and returning opens a new one, so time in the background
    // is not counted as play.
    if (paused)
        Save();
    else
        _sessionLastStartTime = Now();
}

void RemoteConfigPopupsManager::OnApplicationQuit() {
    Save();
}

void RemoteConfigPopupsManager::Save() {
    double now = Now();
    _sessionTotalTime += now - _sessionLastStartTime;
    // Each stretch of play is added once, also when a quit follows a pause with no return in between.
    _sessionLastStartTime = now;
    engine::Prefs::SetFloat(PLAYED_TIME_PPKEY, static_cast<float>(_sessionTotalTime));
    // In a run that has not counted its session _sessionCount is still 0, and writing it would
    // erase the stored number.
    if (_hasAddSessionCount) engine::Prefs::SetInt(SESSION_COUNT_PPKEY, _sessionCount);
    engine::Prefs::SetInt(GAMES_PLAYED_PPKEY, _gamesPlayedCount);
    engine::Prefs::Save();
}

int RemoteConfigPopupsManager::BeforeInterstitial(std::function<void()> callbackOnClose) {
    auto* ads = AdsManager::Instance();
    if (!ads || !ads->WillInterstitialBeShown()) {
        // No ad is due, so nothing is held back: the callback runs before this returns and
        // before_ad is not raised.
        if (callbackOnClose) callbackOnClose();
        return 0;
    }
    _showInterstitialOnClose = true;
    interstitialClosedCallback = std::move(callbackOnClose);
    // Removing before adding keeps a single subscription when this is called again before the
    // queue has ended.
    OnPopupQueueEnded.Remove(this, &RemoteConfigPopupsManager::ShowInterstitialWhenQueueEnds);
    OnPopupQueueEnded.Add(this, &RemoteConfigPopupsManager::ShowInterstitialWhenQueueEnds);
    ads->interstitial().OnShown.Remove(this, &RemoteConfigPopupsManager::InterstitialShownMeanwhile);
    ads->interstitial().OnShown.Add(this, &RemoteConfigPopupsManager::InterstitialShownMeanwhile);
    // Raised last, so the handlers above are in place if a popup opens and closes within this
    // call.
    return InvokeMoment(GameMoment::before_ad);
}

// An interstitial shown by someone else while the held one waits (the caller shows its own when no
// popup opened before it) takes the held one's place: a second ad when the popups close would be one
// nobody asked for. The caller's callback follows that ad's end.
void RemoteConfigPopupsManager::InterstitialShownMeanwhile() {
    auto* ads = AdsManager::Instance();
    if (!ads) return;
    ads->interstitial().OnShown.Remove(this, &RemoteConfigPopupsManager::InterstitialShownMeanwhile);
    OnPopupQueueEnded.Remove(this, &RemoteConfigPopupsManager::ShowInterstitialWhenQueueEnds);
    _showInterstitialOnClose = false;
    WaitForInterstitialEnd(ads->interstitial());
}

void RemoteConfigPopupsManager::ShowInterstitialWhenQueueEnds() {
    if (!_showInterstitialOnClose) return;
    _showInterstitialOnClose = false;
    auto* ads = AdsManager::Instance();
    if (!ads) {
        // Without an ads manager there is nothing to wait for, but the caller's callback still has
        // to run.
        InterstitialShownAndClosed();
        return;
    }
    auto& interstitial = ads->interstitial();
    // Dropped before showing, or the held ad's own OnShown would be taken for one shown by someone
    // else.
    interstitial.OnShown.Remove(this, &RemoteConfigPopupsManager::InterstitialShownMeanwhile);
    // Subscribed before the show starts, so a failure raised during ShowInterstitialAd is already
    // heard. If the call then also returns false, the second run of InterstitialShownAndClosed
    // finds no callback left.
    WaitForInterstitialEnd(interstitial);
    if (!ads->ShowInterstitialAd()) InterstitialShownAndClosed();
}

void RemoteConfigPopupsManager::WaitForInterstitialEnd(AdFormatInterstitial& interstitial) {
    interstitial.OnClosed.Add(this, &RemoteConfigPopupsManager::InterstitialShownAndClosed);
    // A show that fails or does not begin ends the wait too, so the caller's callback always runs.
    interstitial.OnShowFailed.Add(this, &RemoteConfigPopupsManager::InterstitialShownAndClosed);
}

void RemoteConfigPopupsManager::InterstitialShownAndClosed() {
    if (auto* ads = AdsManager::Instance()) {
        ads->interstitial().OnClosed.Remove(this, &RemoteConfigPopupsManager::InterstitialShownAndClosed);
        ads->interstitial().OnShowFailed.Remove(this, &RemoteConfigPopupsManager::InterstitialShownAndClosed);
    }
    // Emptied before it is called, so it runs once, and the callback may itself call
    // BeforeInterstitial and store a new one.
    if (auto callback = std::exchange(interstitialClosedCallback, nullptr)) callback();
}

void RemoteConfigPopupsManager::InterstitialClosed() {
    // Follows the close of any interstitial, whether or not it had been held back for popups.
    InvokeMoment(GameMoment::after_ad);
}

}  // namespace Quenzibo
