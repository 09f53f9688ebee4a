// Sends an analytics event each time the button on its object is tapped ("button_tap" by default),
// with the parameters the scene gives it, copied once when it starts.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "services/analytics/EventManager.hpp"

namespace Quenzibo {

class ButtonTapEvent : public engine::Component {
  public:
    struct FirebaseParameter {
        std::string paramName;
        std::string paramValue;
    };

    std::string eventName = "button_tap";
    std::vector<FirebaseParameter> parameters = {{"button_name", ""}, {"button_screen_name", ""}};

    void Start() override;

  private:
    void OnClick();
    std::vector<EventManager::Parameter> _parameters;
};

}  // namespace Quenzibo
