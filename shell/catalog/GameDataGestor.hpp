// The app-wide owner of the game catalogue: counts app runs under "GAME_SESSION", remembers which game
// was opened last in this run, and draws a game to recommend that is never the current one.
#pragma once
#include <string>
#include <vector>

#include "services/init/Singleton.hpp"
#include "shell/catalog/GameData.hpp"

namespace Tumblewick {

class GameDataGestor : public Singleton<GameDataGestor> {
  public:
    std::string _pp_GameSessionKey = "GAME_SESSION";
    // Scene-set: every game of the app, in catalogue order.
    std::vector<GameDataPtr> _gameDatas;

    int GameSession() const { return _gameSession; }
    bool HasOpenedGameThisSession() const { return _hasOpenedGameThisSession; }
    const GameDataPtr& LastOpenedGameData() const { return _lastOpenedGameData; }

    // The game's scene has started.
    void OpenedGame(GameDataPtr gameData);
    // More than one game can be recommended.
    bool CanRecommendGame() const { return _playable.size() > 1; }
    // Any playable game but `currentGameData`, each equally likely; none (logged) when there is no other.
    GameDataPtr GetRandomRecommendedGame(const GameDataPtr& currentGameData);
    // The games that can be recommended (those in the build), in their current order.
    const std::vector<GameDataPtr>& playableGames() const { return _playable; }

    void Awake() override;
    void Start() override;

  private:
    std::vector<GameDataPtr> _playable;
    int _gameSession = 0;
    bool _hasOpenedGameThisSession = false;
    GameDataPtr _lastOpenedGameData;
};

}  // namespace Tumblewick
