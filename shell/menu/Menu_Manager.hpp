// The main menu scene's director: the interstitial request on coming back from a game, the scroll
// placed on the game played last and glided one panel on after the intro, particles for the centred
// game and its song, a spoken reminder when the child does nothing, and the back key that offers to
// leave the app.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "services/init/Singleton.hpp"
#include "shell/audio/Jukebox.hpp"
#include "shell/catalog/GameData.hpp"
#include "shell/fx/TutorialHand.hpp"
#include "shell/menu/Menu_GamesScrollScale.hpp"
#include "shell/popups/AnimatedPopup.hpp"

namespace Tumblewick::Menu {

class Menu_GamesScroll;

class Menu_Manager : public Singleton<Menu_Manager> {
  public:
    // Scene-set.
    engine::Handle<Menu_GamesScroll> GamesScroll;
    engine::Handle<Menu_GamesScrollScale> _gamesScrollScale;
    engine::Handle<engine::GameObject> _inputBlocker;
    float _timeToCenterScroll = 1.5f;
    engine::Handle<AnimatedPopup> _settingsPopup;
    engine::Handle<AnimatedPopup> _exitPopup;
    engine::Handle<engine::GameObject> _parentalPanel;
    engine::Handle<engine::ParticleSystem> _scrollGameParticles;
    std::vector<engine::Handle<engine::ParticleSystem>> _startParticles;
    float _timeWithoutInteractionToRemindTutorial = -1;  // negative: never
    engine::Handle<TutorialHand> _tutorialHand;
    std::vector<std::string> _tapGameKeys;
    engine::Handle<Tumblewick::Jukebox> Jukebox;  // the menu's song player

    // The panel the scroll starts on: the game played last, or panel 1 when there is none or when it
    // is the panel before the last (so the glide one panel on still lands on a game).
    static int StartIndex(int lastGameIndex, int itemCount);

    void SwapScene(const std::string& sceneName);
    void PlayScrollGameParticles(const GameDataPtr& gameData);
    void PlayGameSong(const GameDataPtr& gameData);
    void OpenSettingsPopup();
    bool canExitApp() const { return _canExitApp; }
    int lastGameOpenedGameScrollIndex() const { return _lastGameOpenedGameScrollIndex; }

    void Start() override;
    void Update() override;

  private:
    engine::Routine MenuStart();
    engine::Routine IdleReminder();
    engine::Routine Hint();
    static bool OnTransition();
    bool ChildIsPressing() const;

    float _realGameScrollSnapSpeed = 10;
    int _lastGameOpenedGameScrollIndex = 1;
    bool _showParticles = false;
    float _timeAtLastInteraction = 0;
    bool _canExitApp = false;
};

}  // namespace Tumblewick::Menu
