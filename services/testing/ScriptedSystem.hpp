// Test helper: a service on the start-up protocol whose attempts the test ends by hand (or by a
// script run at each attempt), with the scaled time of every attempt noted.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Time.hpp"
#include "services/init/InitializableSystem.hpp"

namespace Quenzibo::test {

class ScriptedSystem : public InitializableSystem {
  public:
    std::function<void(ScriptedSystem&)> onAttempt;
    std::vector<float> attemptTimes;

    void Pass() { InitializationPass(); }
    void Fail() { InitializationFail(); }
    int attempts() const { return static_cast<int>(attemptTimes.size()); }

  protected:
    void Initialize() override {
        attemptTimes.push_back(engine::Time::time());
        if (onAttempt) onAttempt(*this);
    }
};

}  // namespace Quenzibo::test
