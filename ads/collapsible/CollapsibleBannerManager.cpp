/*
 * Chooses the banner kind for each request and passes it to the ads service, or passes the
 * caller's choice on unchanged when the policy is off. Start loads the stored game count, and
 * Initialize has to run after it, since it compares that count with the configuration to pick the
 * stage. New games first raise the count and later lower a countdown; each collapsible that
 * results starts a timer coroutine. SetCollapsible changes the timer, the two flags and the event
 * together.
 */
#include "ads/collapsible/CollapsibleBannerManager.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Prefs.hpp"

namespace Quenzibo {

AdsManager* CollapsibleBannerManager::ads() {
    auto* manager = AdsManager::Instance();
    if (!manager) engine::Log::Error("[CollapsibleBannerManager] No ads service: banner request dropped");
    return manager;
}

void CollapsibleBannerManager::Start() {
    // Never starts itself: a start-up gate calls StartInitialization.
    _currentGame = engine::Prefs::GetInt(CURRENT_GAME, 0);
}

void CollapsibleBannerManager::Initialize() {
    const auto& c = _collapsibleBannerConfig;
    // A run that begins past the starting game owes no immediate collapsible: with Frequency 2 the
    // countdown starts at 1, so the first new game is normal and the second collapsible.
    if (_currentGame >= c.StartingGame) {
        _stage = Stage::Collapsibles;
        _gamesToCollapsible = c.Frequency - 1;
    }
    if (_printLog)
        engine::Log::Info("Collapsible manager:\nstartingGame: " + std::to_string(c.StartingGame) +
                          "\nfrequency: " + std::to_string(c.Frequency) +
                          "\nmaxTime: " + std::to_string(c.MaxSecondsInGame));
    InitializationPass();
}

void CollapsibleBannerManager::Trace(const std::string& text) {
    if (!_printLog) return;
    if (auto* manager = AdsManager::Instance()) manager->Log(text, AdFormat::BANNER, true);
}

void CollapsibleBannerManager::ShowBanner(bool isCollapsible, bool newGame) {
    auto* manager = ads();
    if (!manager) return;
    // This writes to the held configuration, so the policy stays off until another configuration
    // is set.
    if (DEBUG_forceCollapsibleAlways) _collapsibleBannerConfig.Enabled = 0;
    if (!IsEnabled()) return manager->ShowBanner(isCollapsible);
    Trace("Collapsible Manager -> ShowBanner");
    if (!newGame) {
        // Without a new game, a collapsible returns only if one is still active. It continues on
        // its remaining time, and neither the count nor the countdown moves.
        if (isCollapsible && _collapsibleBannerEnabled) {
            manager->ShowBanner(true);
            SetCollapsible(CollapsibleAction::Resume);
        } else {
            manager->ShowBanner(false);
        }
        return;
    }
    Trace("Collapsible Manager -> New Game");
    if (_stage == Stage::Collapsibles) {
        Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
        // Returning before the countdown is touched means a disallowed new game does not use up a
        // turn.
        if (!isCollapsible) return manager->ShowBanner(false);
        Trace("Collapsible Manager -> _gamesToCollapsible: " + std::to_string(_gamesToCollapsible));
        // With Frequency 3 the countdown is 2 after a collapsible: two normal games bring it to 0
        // and the third shows the next. A Frequency of 0 gives -1, which also fails this test, so
        // it acts like 1.
        if (_gamesToCollapsible > 0) {
            --_gamesToCollapsible;
            Trace("Collapsible Manager -> _gamesToCollapsible: " + std::to_string(_gamesToCollapsible));
            return manager->ShowBanner(false);
        }
    } else {
        Trace("Collapsible Manager -> _stage == Stage.NoCollapsibles");
        _currentGame = engine::SaturatingAdd(_currentGame, 1);
        Trace("Collapsible Manager -> _currentGame: " + std::to_string(_currentGame));
        if (_currentGame < _collapsibleBannerConfig.StartingGame) return manager->ShowBanner(false);
        // The new game that reaches the starting game gets its collapsible whatever the caller allows.
        _stage = Stage::Collapsibles;
        Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
        // The count is written only here, on entering the collapsible stage, and it no longer
        // grows after that.
        engine::Prefs::SetInt(CURRENT_GAME, _currentGame);
        engine::Prefs::Save();
    }
    Trace("Collapsible Manager -> Show collapsible");
    _gamesToCollapsible = _collapsibleBannerConfig.Frequency - 1;
    manager->ShowBanner(true);
    SetCollapsible(CollapsibleAction::Start);
}

void CollapsibleBannerManager::HideBanner() {
    auto* manager = ads();
    if (!manager) return;
    manager->HideBanner();
    // Pausing needs an active collapsible; hiding a normal banner raises no visibility event.
    if (IsEnabled() && _collapsibleBannerEnabled) SetCollapsible(CollapsibleAction::Pause);
}

void CollapsibleBannerManager::DestroyBanner() {
    auto* manager = ads();
    if (!manager) return;
    manager->DestroyBanner();
    if (IsEnabled()) SetCollapsible(CollapsibleAction::Stop);
}

// "Enabled" means a collapsible is active, even while hidden; "visible" means it is on screen now.
// Pause clears only the second and keeps the elapsed time, which is what lets Resume carry on from
// there.
void CollapsibleBannerManager::SetCollapsible(CollapsibleAction action) {
    switch (action) {
        case CollapsibleAction::Start:
            _elapsedTime = 0;
            StartTimer();
            _collapsibleBannerEnabled = _collapsibleBannerVisible = true;
            break;
        case CollapsibleAction::Stop:
            StopTimer();
            _collapsibleBannerEnabled = _collapsibleBannerVisible = false;
            _elapsedTime = 0;
            break;
        case CollapsibleAction::Pause:
            StopTimer();
            _collapsibleBannerVisible = false;
            break;
        case CollapsibleAction::Resume:
            StartTimer();
            _collapsibleBannerVisible = true;
            break;
    }
    // Raised after each action even if the value is the same, so listeners must accept repeated
    // `true`.
    OnCollapsibleBannerChangedVisibility(_collapsibleBannerVisible);
}

void CollapsibleBannerManager::StartTimer() {
    // One timer at a time, so repeated starts and resumes cannot run the visible time out early.
    StopTimer();
    timer_ = StartCoroutine(VisibleTimer());
}

void CollapsibleBannerManager::StopTimer() {
    StopCoroutine(timer_);
    timer_ = {};
}

engine::Routine CollapsibleBannerManager::VisibleTimer() {
    while (_elapsedTime < static_cast<float>(_collapsibleBannerConfig.MaxSecondsInGame)) {
        // Waiting in one-second steps leaves the progress in _elapsedTime when the coroutine is
        // stopped. A pause within a second drops that part: after 20.6 seconds, 20 are counted.
        co_await engine::WaitForSecondsRealtime(1);
        _elapsedTime += 1;
    }
    Trace("OnMaxCollapsibleBannerShowTimeReached");
    // Destroying first clears the collapsible state, so the normal banner that follows is not
    // taken for an active collapsible.
    DestroyBanner();
    if (auto* manager = ads()) manager->ShowBanner(false);
}

}  // namespace Quenzibo
