#include "shell/catalog/GameDataGestor.hpp"

#include <algorithm>

#include "engine/core/Check.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "shell/catalog/GameDataAssets.hpp"

namespace Tumblewick {

void GameDataGestor::Awake() {
    Singleton<GameDataGestor>::Awake();
    _gameSession = engine::SaturatingAdd(engine::Prefs::GetInt(_pp_GameSessionKey, 0), 1);
    engine::Prefs::SetInt(_pp_GameSessionKey, _gameSession);
    engine::Prefs::Save();
    _hasOpenedGameThisSession = false;
}

void GameDataGestor::Start() {
    // Only a game whose scene is in the build opens, so only those are offered.
    _playable.clear();
    for (const GameDataPtr& game : _gameDatas)
        if (game && IsInBuild(game->Game())) _playable.push_back(game);
}

void GameDataGestor::OpenedGame(GameDataPtr gameData) {
    _lastOpenedGameData = std::move(gameData);
    _hasOpenedGameThisSession = true;
}

GameDataPtr GameDataGestor::GetRandomRecommendedGame(const GameDataPtr& currentGameData) {
    auto current = std::find(_playable.begin(), _playable.end(), currentGameData);
    bool removed = current != _playable.end();
    if (removed) _playable.erase(current);
    GameDataPtr pick;
    if (!_playable.empty()) pick = _playable[engine::Random::Range(0, static_cast<int>(_playable.size()))];
    // Only what was taken out goes back, so the list keeps its length whatever the caller passed.
    if (removed) _playable.push_back(currentGameData);
    TW_CHECK_WARN(pick, "[GameDataGestor.GetRandomRecommendedGame] no other game to recommend", nullptr);
    return pick;
}

}  // namespace Tumblewick
