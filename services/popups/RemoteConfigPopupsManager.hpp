// Opens remote-configured popups at fixed moments of play (app start, a game finished, back to the
// menu, before and after an interstitial) under conditions read from the remote JSON "popups" (or a
// default resource): sessions, total play time and finished games, all counted across runs. It can
// hold an interstitial back until the popups opened before it have closed.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"
#include "services/init/Singleton.hpp"
#include "services/popups/RemoteConfigPopup.hpp"

namespace Quenzibo {

class AdFormatInterstitial;

class RemoteConfigPopupsManager : public Singleton<RemoteConfigPopupsManager> {
  public:
    using GameMoment = RemoteConfigPopup::GameMoment;
    using Conditions = RemoteConfigPopup::Conditions;
    struct PopupConfigData {
        std::string name;
        std::vector<Conditions> anyConditions;
    };
    struct PopupConfigDataContainer {
        std::vector<PopupConfigData> popups;
    };

    static constexpr const char* SESSION_COUNT_PPKEY = "F9u8w09oQntzBITU";
    static constexpr const char* PLAYED_TIME_PPKEY = "ftqjkn7Q5Xy9W4dy";
    static constexpr const char* GAMES_PLAYED_PPKEY = "yJtjCbD7d1VkOyZ9";
    static constexpr const char* EVENT_NAME = "remote_popup_shown";
    static constexpr const char* POPUPID_PARAM_NAME = "id";
    static constexpr const char* MOMENT_PARAM_NAME = "moment";

    // Scene-set.
    std::string remoteKey = "popups";
    std::string _defaultJsonResourceName_android = "PopUp_Conditions_DEFAULT_android";
    bool manualAppStartMoment = false;
    std::string appStartTargetScene;  // empty: the build's first scene
    std::string menuSceneName;
    std::vector<std::string> ignoredSceneNames;
    bool enqueuePopups = false;
    bool _sendEvents = true;

    // One list per moment number 0 to 4.
    std::array<engine::Event<GameMoment>, static_cast<int>(GameMoment::Count)> OnMoment;
    engine::Event<> OnPopupInfoReady;   // raised once, after the JSON was read or failed to be
    engine::Event<> OnPopupQueueEnded;  // raised once, when the last registered popup open has closed

    const std::string& defaultJsonResource() const { return _defaultJsonResourceName_android; }
    bool isPopUpInfoReady() const { return _isPopUpInfoReady; }
    bool popupInfoRead() const { return _popupInfoRead; }
    int sessionCount() const { return _sessionCount; }
    double sessionTotalSeconds() const;
    float sessionTotalMinutes() const { return static_cast<float>(sessionTotalSeconds() / 60); }
    int gamesPlayedCount() const { return _gamesPlayedCount; }

    // Each answers how many registered popups qualified at the moment.
    int GameFinished(int addCount = 1);
    int BackToMenu();
    int BeforeInterstitial(std::function<void()> callbackOnClose);
    // For scenes set to count the session by hand; once per run, in the app-start scene only.
    void AppStart();
    void ForceOpenPopupWithId(const std::string& popupName);
    bool IsPopupRegistered(const std::string& popupName) const { return popupDic.contains(popupName); }
    bool IsPopupInJson(const std::string& popupName) const;

    // The registered popups' side.
    bool ValidatePopup(RemoteConfigPopup* popup);
    bool IsAdded(const RemoteConfigPopup* popup) const;
    void Remove(RemoteConfigPopup* popup);
    bool CheckConditions(const Conditions& conditions) const;
    // The "popups" JSON text (or its fallback resource); none when it is no JSON object.
    static std::optional<PopupConfigDataContainer> ParseContainer(const std::string& text);
    void AddPopupToConditionMet(RemoteConfigPopup* popup);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void ReadJson();
    void Initialize();
    void CountSession();
    int InvokeMoment(GameMoment moment);
    void OnSceneChanged(engine::SceneInfo previous, engine::SceneInfo current);
    void PopupClosed();
    void InterstitialClosed();
    void ShowInterstitialWhenQueueEnds();
    void InterstitialShownMeanwhile();
    void WaitForInterstitialEnd(AdFormatInterstitial& interstitial);
    void InterstitialShownAndClosed();
    void Save();

    PopupConfigDataContainer _popupConditionsContainer;
    bool _isPopUpInfoReady = false;
    bool _popupInfoRead = false;
    bool initialized_ = false;
    std::map<std::string, engine::Handle<RemoteConfigPopup>> popupDic;
    std::vector<engine::Handle<RemoteConfigPopup>> popupsConditionMet;  // highest priority first

    std::function<void()> interstitialClosedCallback;
    bool _showInterstitialOnClose = false;

    int _sessionCount = 0;
    bool _hasAddSessionCount = false;
    double _sessionTotalTime = 0;      // seconds stored, plus what later saves added
    double _sessionLastStartTime = 0;  // real time of creation or of the last return to the foreground
    int _gamesPlayedCount = 0;
};

}  // namespace Quenzibo
