/*
 * Links one popup to the scheduler. Start hooks the analytics report and registers at once or when
 * the JSON has been read; Register receives the conditions and subscribes to the moments they
 * name. At such a moment CheckMoment puts the popup on the manager's list, and the manager sets
 * _lastMoment and opens it, which leads to SendShownEvent.
 */
#include "services/popups/RemoteConfigPopup.hpp"

#include <set>

#include "engine/core/Log.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/popups/Popup.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"

namespace Quenzibo {
namespace {
// Indexed by the enum's numbers, which also index the manager's OnMoment, so the order here must
// follow GameMoment: 1 is game_finish in both.
constexpr const char* kMomentNames[] = {"start_app", "game_finish", "back_to_menu", "after_ad", "before_ad"};
constexpr int kMoments = static_cast<int>(RemoteConfigPopup::GameMoment::Count);
}  // namespace

const char* RemoteConfigPopup::Name(GameMoment moment) {
    int n = static_cast<int>(moment);
    if (moment == GameMoment::Count) return "Count";
    return n >= 0 && n < kMoments ? kMomentNames[n] : "none";
}

std::optional<RemoteConfigPopup::GameMoment> RemoteConfigPopup::Parse(const std::string& name) {
    // Both names parse as valid, so Register passes over them without logging an error.
    if (name == "none") return GameMoment::none;
    if (name == "Count") return GameMoment::Count;
    for (int n = 0; n < kMoments; ++n)
        if (name == kMomentNames[n]) return static_cast<GameMoment>(n);
    return std::nullopt;
}

void RemoteConfigPopup::Start() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) {
        engine::Log::Warning("[RemoteConfigPopup.Start] No RemoteConfigPopupsManager: " + _popupName +
                             " is never scheduled");
        return;
    }
    if (auto* p = popup()) p->OnOpen.Add(this, &RemoteConfigPopup::SendShownEvent);
    if (manager->isPopUpInfoReady())
        Register();
    else
        manager->OnPopupInfoReady.Add(this, &RemoteConfigPopup::Register);
}

void RemoteConfigPopup::Register() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    // ValidatePopup fills conditions from the JSON, so it must run before the loop below; a popup
    // refused as a duplicate listens to no moment.
    if (!manager || !manager->ValidatePopup(this)) return;
    // A set, so two game_finish entries give one subscription; CheckMoment goes through both
    // entries itself.
    std::set<int> moments;
    for (auto& entry : conditions) {
        auto moment = Parse(entry.game_moment);
        if (!moment) {
            engine::Log::Error("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: " +
                               entry.game_moment);
            continue;
        }
        int n = static_cast<int>(*moment);
        if (n >= 0 && n < kMoments) moments.insert(n);
    }
    for (int n : moments) manager->OnMoment[n].Add(this, &RemoteConfigPopup::CheckMoment);
}

void RemoteConfigPopup::CheckMoment(GameMoment moment) {
    auto* manager = RemoteConfigPopupsManager::Instance();
    auto* p = popup();
    if (!manager || !p || p->isOpen()) return;
    // Entries are alternatives: the first that holds queues the popup and ends the search.
    for (auto& entry : conditions)
        if (entry.game_moment == Name(moment) && manager->CheckConditions(entry)) {
            manager->AddPopupToConditionMet(this);
            return;
        }
}

void RemoteConfigPopup::SendShownEvent() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (manager && manager->_sendEvents) {
        if (auto* events = EventManager::Instance())
            events->Send(RemoteConfigPopupsManager::EVENT_NAME,
                         {{RemoteConfigPopupsManager::POPUPID_PARAM_NAME, _popupName},
                          {RemoteConfigPopupsManager::MOMENT_PARAM_NAME, std::string(Name(_lastMoment))}});
        else
            engine::Log::Error("[RemoteConfigPopup] No EventManager: the opening of " + _popupName +
                               " is not reported");
    }
    // Cleared after each opening, so a later one made by hand is reported as none and not under an
    // old moment.
    _lastMoment = GameMoment::none;
}

void RemoteConfigPopup::UnsubscribeToEvents() {
    auto* manager = RemoteConfigPopupsManager::Instance();
    if (!manager) return;
    // Without this, a popup refused before the JSON arrived would still register later.
    manager->OnPopupInfoReady.Remove(this, &RemoteConfigPopup::Register);
    for (auto& moment : manager->OnMoment) moment.Remove(this, &RemoteConfigPopup::CheckMoment);
}

void RemoteConfigPopup::OnDestroy() {
    UnsubscribeToEvents();
    if (auto* manager = RemoteConfigPopupsManager::Instance()) manager->Remove(this);
}

}  // namespace Quenzibo
