// Test helpers: a game of our own on the base mini-game, and a small app around it. The game writes
// what the base asks of it to a journal; the app has the services a game scene meets (scene loading
// behind the transition covers, the popup stack, the catalogue, analytics, the voice line, ads with a
// scripted network, the remote popup scheduler) and a build list with a menu and three game scenes,
// each carrying the in-game overlay and the test game.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/localization/Localization.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"
#include "services/scenes/SceneLoader.hpp"
#include "services/testing/AnalyticsScene.hpp"
#include "services/testing/PopupRig.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/catalog/GameDataGestor.hpp"
#include "shell/game/InGameUIManagerTemplate.hpp"
#include "shell/game/TumblewickBaseGame.hpp"
#include "shell/testing/AudioScene.hpp"
#include "shell/transitions/SceneTransitionerTemplate.hpp"

namespace Tumblewick::test {

// A mini-game that only reports: the base's calls into it go to the journal, and the test plays its
// answers and rounds through the base's operations.
class TestGame : public Games::TumblewickBaseGame {
  public:
    std::vector<std::string>* journal = nullptr;
    std::vector<float> reminderTimes;  // scaled time of each reminder
    bool roundRunning = false;

    void StartGame() override {
        Note("StartGame");
        SetInputEnabled(true);
    }
    void RemindTutorial() override {
        reminderTimes.push_back(engine::Time::time());
        Note("RemindTutorial");
    }
    // The end of a round as every game runs it: the base's EndRound, then the next round may start.
    void FinishRound() { StartCoroutine(FinishRoundRoutine()); }

    bool inFirstTutorial() const { return _inFirstTutorial; }
    Games::InGameUIManager* overlay() const { return _UIManager.get(); }
    TutorialHand* hand() const { return _tutorialHand.get(); }

  private:
    engine::Routine FinishRoundRoutine() {
        roundRunning = true;
        co_await EndRound();
        roundRunning = false;
        Note("round over");
    }
    void Note(std::string line) {
        if (journal) journal->push_back(std::move(line));
    }
};

// The scripted ad network that also notes each interstitial it is asked to show.
class JournalAdsNetwork : public Quenzibo::test::ScriptedAdsNetwork {
  public:
    std::vector<std::string>* journal = nullptr;
    void SystemShowInterstitial() override {
        ScriptedAdsNetwork::SystemShowInterstitial();
        if (journal) journal->push_back("interstitial");
    }
};

struct GameSceneRig {
    static inline const std::vector<Game> kGames = {Game::ShapeSorter, Game::Market, Game::Xylophone};

    engine::test::Harness& h;
    ContentRoots roots;
    engine::GameObject* services = nullptr;  // the app-wide objects, kept across scene loads
    Quenzibo::SceneLoader* loader = nullptr;
    Quenzibo::test::PopupRig popups;
    SceneTransitioner* transitioner = nullptr;
    GameDataGestor* catalogue = nullptr;
    Quenzibo::AdsManager* ads = nullptr;
    JournalAdsNetwork* network = nullptr;
    Quenzibo::RemoteConfigPopupsManager* remotePopups = nullptr;
    TestGame* game = nullptr;  // the game of the scene loaded last
    std::vector<std::string> journal;
    // Sets the game's scene values before its creation steps, in every game scene.
    std::function<void(TestGame&)> configure;

    // `playable`: the catalogue's games (the three game scenes by default).
    explicit GameSceneRig(engine::test::Harness& harness, std::vector<Game> playable = kGames) : h(harness) {
        engine::Screen::SetSize(1280, 720);
        sdk::Platform::Start(sdk::test::TestProfile(Quenzibo::test::AnalyticsScene::kQuickProfile));
        std::vector<engine::SceneEntry> list = {{"Boot", [this, playable] { AddServices(playable); }},
                                                {"LoadingScene", [] {}},
                                                {"MainMenu", [] {}}};
        for (Game g : kGames) list.push_back({GameDataOf(g)->SceneName(), [this, g] { BuildGameScene(g); }});
        engine::SceneManager::SetBuildList(std::move(list));
        engine::SceneManager::LoadScene(0);
        h.Step();
        StartAds();
    }

    // Goes to `scene` through the transition and steps until its cover has gone.
    void GoTo(const std::string& scene) {
        transitioner->TransitionToScene(scene);
        ASSERT_TRUE(h.StepUntil([&] { return !transitioner->IsOnTransition(); }, 10)) << scene;
    }
    // An interstitial is loaded, so the next request shows it.
    void LoadInterstitial() {
        network->adLoaded[static_cast<std::size_t>(Quenzibo::AdFormat::INTERSTITIAL)] = true;
        ads->interstitial().OnLoadedEvent({"SCRIPTED", "unit", ""});
    }
    // The ad the adapter showed has been closed by the child.
    void CloseInterstitial() {
        network->adLoaded[static_cast<std::size_t>(Quenzibo::AdFormat::INTERSTITIAL)] = false;
        ads->interstitial().OnClosedEvent({"SCRIPTED", "unit", ""});
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
    // The analytics events of that name, in order, as the attribution service recorded them.
    static std::vector<engine::Json> Events(const std::string& name) {
        std::vector<engine::Json> found;
        for (auto& line : sdk::test::Recorded(sdk::Attribution::kEventsFile))
            if (line.value("name", "") == name) found.push_back(line);
        return found;
    }
    static std::string Parameter(const engine::Json& event, const std::string& name) {
        return event["parameters"].value(name, "");
    }

  private:
    void AddServices(const std::vector<Game>& playable) {
        using engine::GameObject;
        services = GameObject::Create("Services");
        GameObject::DontDestroyOnLoad(services);
        loader = services->AddComponent<Quenzibo::SceneLoader>();
        GameObject::Create("FirebaseManager", services)->AddComponent<Quenzibo::FirebaseManager>();
        GameObject::Create("EventManager", services)->AddComponent<Quenzibo::EventManager>();
        GameObject::Create("EventsLauncher", services)->AddComponent<EventsLauncher>();
        transitioner = BuildSceneTransitioner(GameObject::Create("SceneTransitioner", services));
        popups.AddManager();
        catalogue = GameObject::Create("GameDataGestor", services)->AddComponent<GameDataGestor>();
        for (Game g : playable) catalogue->_gameDatas.push_back(GameDataOf(g));
        BuildAudioServices();
        for (const char* name : {"Localization", "LocalizedAssets", "AudioManager"})
            engine::GameObject::Find(name)->SetParent(services);
        auto* adsObject = GameObject::Create("AdsManager", services);
        network = adsObject->AddComponent<JournalAdsNetwork>();
        network->journal = &journal;
        ads = adsObject->AddComponent<Quenzibo::AdsManager>();
        for (auto& slot : ads->m_worldWideAdsNetworks) slot = network;
        remotePopups = GameObject::Create("RemoteConfigPopupsManager", services)
                           ->AddComponent<Quenzibo::RemoteConfigPopupsManager>();
    }
    void StartAds() {
        Quenzibo::AdsConfiguration config;
        config.TimeBetweenFullScreenAds = 0;
        ads->SetAdsConfiguration(config);
        ads->StartInitialization();
        network->OnSDKInitializedEvent();
        h.StepSeconds(1.1f);
    }
    void BuildGameScene(Game g) {
        Games::BuildInGameUI();
        game = engine::GameObject::Create("TestGame")->AddComponent<TestGame>();
        game->GameData = GameDataOf(g);
        game->journal = &journal;
        if (configure) configure(*game);
    }
};

}  // namespace Tumblewick::test
