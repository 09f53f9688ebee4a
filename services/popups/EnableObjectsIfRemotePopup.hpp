// Switches objects on or off by whether the remote JSON configures a popup of a given name (a menu
// button for a popup that the remote configuration has not set up, for example), once the JSON is read.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Quenzibo {

class EnableObjectsIfRemotePopup : public engine::Component {
  public:
    // Scene-set.
    std::string remotePopupName;
    std::vector<engine::Handle<engine::GameObject>> toEnable, toDisable;

    void Start() override;
    void OnDestroy() override;

  private:
    void Apply();
};

}  // namespace Quenzibo
