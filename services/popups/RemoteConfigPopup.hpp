// A popup that the remote-configured scheduler opens at game moments: it registers its popup under a
// name, takes that name's conditions from the remote JSON, tests them when a moment it listens to comes,
// and reports each opening to analytics with the moment that caused it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Quenzibo {

class Popup;

class RemoteConfigPopup : public engine::Component {
  public:
    // The JSON names the moments by exactly these names.
    enum class GameMoment { none = -1, start_app = 0, game_finish, back_to_menu, after_ad, before_ad, Count };
    static const char* Name(GameMoment moment);
    // Exact names only; none for any other text.
    static std::optional<GameMoment> Parse(const std::string& name);

    // One entry of a popup's list in the JSON; -1 leaves a test out.
    struct Conditions {
        std::string game_moment;
        int session_count = -1, session_step = -1;
        int time_minutes = -1;
        int games_played = -1, games_step = -1;
    };

    // Scene-set.
    engine::Handle<Popup> _popup;
    std::string _popupName;
    int _priority = 0;  // higher opens first

    GameMoment _lastMoment = GameMoment::none;
    std::vector<Conditions> conditions;

    Popup* popup() const { return _popup.get(); }
    const std::string& popupName() const { return _popupName; }
    int priority() const { return _priority; }

    // Stops listening to the scheduler's moments (the popup stays registered).
    void UnsubscribeToEvents();
    // Registers with the scheduler, now or once it has read the JSON.
    void Start() override;
    void OnDestroy() override;

  private:
    void Register();
    void CheckMoment(GameMoment moment);
    void SendShownEvent();
};

}  // namespace Quenzibo
