// A start-up gate set in the scene: for each config it waits for the config's services one after the
// other, each by its own rule, then raises the config's callbacks (however the waits ended).
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "services/init/InitializableSystem.hpp"

namespace Quenzibo {

class InitializableSystemInitializationPassCallbacks : public engine::Component {
  public:
    struct Config {
        std::vector<engine::Handle<InitializableSystem>> systems;
        // One per system: negative waits for pass or fail, 0 for pass, positive for pass or that many
        // real seconds from the moment that system's wait began.
        std::vector<float> timeouts;
        engine::Event<> callbacks;
    };

    std::vector<Config> configs;
    float checkSecondsInverval = 1;  // real seconds between checks

    void Start() override;

  private:
    engine::Routine Run(std::size_t config);
};

}  // namespace Quenzibo
