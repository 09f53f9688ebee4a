// The collapsible-banner policy: each time a banner is asked for it decides between a normal and a
// collapsible one. The first collapsible comes with the configured new game (the count is kept across
// runs), later ones every few new games, and each stays for a limited visible time before a normal
// banner takes its place. Its visibility event lets the popups keep clear of the banner.
#pragma once
#include "ads/collapsible/CollapsibleBannerConfiguration.hpp"
#include "engine/core/Event.hpp"
#include "services/init/SingletonInitializableSystem.hpp"

namespace Quenzibo {

class AdsManager;

class CollapsibleBannerManager : public SingletonInitializableSystem<CollapsibleBannerManager> {
  public:
    enum class Stage { NoCollapsibles = 0, Collapsibles = 1 };
    enum class CollapsibleAction { Start = 0, Stop = 1, Pause = 2, Resume = 3 };
    static constexpr const char* CURRENT_GAME = "878_iji843uu/(-,eo9o99ej-";

    // Raised with whether the collapsible is visible after every change of its state.
    engine::Event<bool> OnCollapsibleBannerChangedVisibility;

    // Scene values.
    bool _printLog = false;
    bool DEBUG_forceCollapsibleAlways = false;  // switches the policy off: the caller's choice decides

    bool IsEnabled() const { return _collapsibleBannerConfig.Enabled == 1; }
    bool isCollapsibleBannerVisible() const { return _collapsibleBannerVisible; }
    bool isCollapsibleBannerEnabled() const { return _collapsibleBannerEnabled; }
    Stage stage() const { return _stage; }
    int currentGame() const { return _currentGame; }
    int gamesToCollapsible() const { return _gamesToCollapsible; }
    float elapsedTime() const { return _elapsedTime; }
    const CollapsibleBannerConfiguration& configuration() const { return _collapsibleBannerConfig; }

    // Asks for a banner: `isCollapsible` = a collapsible is allowed here, `newGame` = the request
    // comes with a new game.
    void ShowBanner(bool isCollapsible, bool newGame);
    void HideBanner();
    void DestroyBanner();
    void SetCollapsibleBannerCofiguration(const CollapsibleBannerConfiguration& config) {
        _collapsibleBannerConfig = config;
    }

    void Start() override;

  protected:
    void Initialize() override;

  private:
    void SetCollapsible(CollapsibleAction action);
    void StartTimer();
    void StopTimer();
    engine::Routine VisibleTimer();
    void Trace(const std::string& text);
    AdsManager* ads();

    CollapsibleBannerConfiguration _collapsibleBannerConfig;
    Stage _stage = Stage::NoCollapsibles;
    int _currentGame = 0;
    int _gamesToCollapsible = 0;
    float _elapsedTime = 0;
    engine::Coroutine timer_;
    bool _collapsibleBannerEnabled = false;
    bool _collapsibleBannerVisible = false;
};

}  // namespace Quenzibo
