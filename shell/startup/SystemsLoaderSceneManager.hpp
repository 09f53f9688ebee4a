// The start-up scene the splash opens: after a short pause it lets the consent form appear, waits a
// little for the consent service to pass (checking every second) and then opens the menu behind the
// first transition cover, shown at once. Nothing else is awaited here.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace Tumblewick {

class SystemsLoaderSceneManager : public engine::Component {
  public:
    std::string _menuSceneName = "MainMenu";
    float _timeOutSeconds = 5;
    float _timeDelaySeconds = 1;

    void Start() override;

  private:
    engine::Routine StartUp();
    void OpenMenu();
};

}  // namespace Tumblewick
