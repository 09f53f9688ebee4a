// The main menu scene's director.
#include "shell/menu/Menu_Manager.hpp"

#include "ads/core/AdsManager.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "services/popups/PopupManager.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/transitions/SceneTransitioner.hpp"

namespace Tumblewick::Menu {

// Runs the menu as a chain of routines: MenuStart places the scroll behind a raised input blocker,
// waits out the scene transition, glides one panel on, then lowers the blocker and starts
// IdleReminder, which starts Hint after each quiet spell. Update handles the back key on its own,
// frame by frame. The scroll and its panels call in for songs and particles, and _showParticles
// holds the particles back until the intro is over.
int Menu_Manager::StartIndex(int lastGameIndex, int itemCount) {
    if (lastGameIndex < 0 || lastGameIndex + 2 == itemCount || lastGameIndex >= itemCount) return 1;
    return lastGameIndex;
}

void Menu_Manager::Start() {
    StartCoroutine(MenuStart());
}

engine::Routine Menu_Manager::MenuStart() {
    _canExitApp = false;
    _showParticles = false;
    if (_inputBlocker) _inputBlocker->SetActive(true);
    auto* catalog = GameDataGestor::Instance();
    if (catalog && catalog->HasOpenedGameThisSession())
        if (auto* ads = Quenzibo::AdsManager::Instance()) ads->ShowInterstitialAd();

    // The lookup below depends on the panel order, which the scroll's Start may change, so the
    // wait gives it time to run first.
    co_await engine::WaitForEndOfFrame();
    engine::ScrollSnap* snap =
        GamesScroll && GamesScroll->ScrollSnap ? GamesScroll->ScrollSnap.get() : nullptr;
    int last = catalog && GamesScroll ? GamesScroll->GetIndexWithGameData(catalog->LastOpenedGameData()) : -1;
    _lastGameOpenedGameScrollIndex = StartIndex(last, GamesScroll ? GamesScroll->ItemCount() : 0);
    if (snap) {
        // Kept so that the glide can run at the authored speed; the very high value is for the
        // first placing.
        _realGameScrollSnapSpeed = snap->snapSpeed;
        snap->snapSpeed = 10000;
        snap->GoToPanel(_lastGameOpenedGameScrollIndex, false);
    }
    co_await engine::WaitWhile(&Menu_Manager::OnTransition);

    for (auto& particles : _startParticles)
        if (particles) particles->Play();
    co_await engine::WaitForSeconds(_timeToCenterScroll);
    if (snap) {
        co_await engine::WaitUntil([snap] { return snap->isSettled(); });
        // Restored after the placing has settled and before the glide, which would otherwise run
        // at 10000.
        snap->snapSpeed = _realGameScrollSnapSpeed;
        // With 10 panels and the last game at 4, the scroll starts on 4 and glides to 5; with no
        // last game it starts on 1 and glides to 2.
        snap->GoToPanel(_lastGameOpenedGameScrollIndex + 1);
        if (_gamesScrollScale) _gamesScrollScale->Activate();
        co_await engine::WaitUntil([snap] { return snap->isSettled(); });
    }
    if (_inputBlocker) _inputBlocker->SetActive(false);
    // Set after the glide has settled, so panels that settle during the intro show no particles.
    _showParticles = true;
    StartCoroutine(IdleReminder());
}

bool Menu_Manager::OnTransition() {
    auto* transitioner = SceneTransitioner::Instance();
    return transitioner && transitioner->IsOnTransition();
}

bool Menu_Manager::ChildIsPressing() const {
    // Touches made while the blocker is up do not count as play, so they neither reset the idle
    // clock nor hide the hand.
    bool blocked = _inputBlocker && _inputBlocker->activeSelf();
    return !blocked && (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0);
}

engine::Routine Menu_Manager::IdleReminder() {
    _timeAtLastInteraction = engine::Time::time();
    while (true) {
        co_await engine::WaitForEndOfFrame();
        float now = engine::Time::time();
        bool settingsOpen = _settingsPopup && _settingsPopup->IsOpen();
        bool parentsOpen = _parentalPanel && _parentalPanel->activeInHierarchy();
        // A held press or an open panel keeps moving the clock on, so the wait is counted in full
        // from the moment it ends.
        if (ChildIsPressing() || settingsOpen || parentsOpen) _timeAtLastInteraction = now;
        // The limit must be exceeded: with a limit of 10 and a last touch at 5, nothing happens at
        // 15, and the first later frame gives the hint.
        if (_timeWithoutInteractionToRemindTutorial < 0 ||
            now - _timeAtLastInteraction <= _timeWithoutInteractionToRemindTutorial)
            continue;
        // Restarted here, or a hint would start on every following frame.
        _timeAtLastInteraction = now;
        StartCoroutine(Hint());
    }
}

engine::Routine Menu_Manager::Hint() {
    if (auto* voice = TWAudioManager::Instance()) voice->PlayVoiceSound(_tapGameKeys, false);
    // The voice has already been asked to play, so it repeats while the hand is still up. Leaving
    // here keeps a second routine from waiting on the same hand.
    if (!_tutorialHand || _tutorialHand->IsShowing() || !GamesScroll) co_return;
    _tutorialHand->Show(GamesScroll->transform()->position(), TutorialHand::TutorialHandVisual::Scale);
    co_await engine::WaitUntil([this] { return ChildIsPressing(); });
    if (_tutorialHand) _tutorialHand->Hide();
}

// The flag is taken a frame before it is used, so the press that closes a popup does not also open
// the exit popup.
void Menu_Manager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _canExitApp && _exitPopup) _exitPopup->Open();
    auto* popups = Quenzibo::PopupManager::Instance();
    _canExitApp = (!popups || popups->openPopupCount() == 0) && !OnTransition();
}

void Menu_Manager::SwapScene(const std::string& sceneName) {
    // Raised before the transition so that further taps do not reach the menu; nothing in this
    // method lowers it again.
    if (_inputBlocker) _inputBlocker->SetActive(true);
    if (auto* transitioner = SceneTransitioner::Instance()) transitioner->TransitionToScene(sceneName);
}

void Menu_Manager::PlayScrollGameParticles(const GameDataPtr& gameData) {
    if (!_showParticles || !gameData || !_scrollGameParticles) return;
    std::shared_ptr<engine::Sprite> sprite = gameData->MenuParticleSprite();
    if (!sprite) return;
    engine::ParticleSystem* particles = _scrollGameParticles.get();
    particles->textureSheetAnimation.sprites = {sprite};
    particles->main.startColor = gameData->MenuParticleStartColor();
    // Removes the particles still in the air from the previous game before the new sprite and
    // colour play.
    particles->Clear();
    particles->Play();
}

// A panel without a song (the let's-play cloud) silences the menu until a game's panel comes round.
void Menu_Manager::PlayGameSong(const GameDataPtr& gameData) {
    TW_CHECK(Jukebox, "[Menu_Manager.PlayGameSong] the menu has no Jukebox: place one in the scene");
    if (auto song = gameData ? gameData->BackgroundSong() : nullptr)
        Jukebox->PlayMusic(song);
    else
        Jukebox->StopMusic();
}

void Menu_Manager::OpenSettingsPopup() {
    if (_settingsPopup) _settingsPopup->Open();
}

}  // namespace Tumblewick::Menu
