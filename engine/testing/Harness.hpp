// The headless harness: a fresh engine with a temporary data folder, frames stepped at a fixed delta,
// and the log captured. Every scene-level test starts from one.
#pragma once
#include <functional>
#include <string>

#include "engine/testing/LogCapture.hpp"

namespace engine::test {

class Harness {
  public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Replaces the active scene with one built by `build` (creation steps run at the end).
    void BuildScene(const std::function<void()>& build, const std::string& name = "Test");
    void Step(int frames = 1, float delta = kDelta);
    // Steps frames of `delta` until `seconds` of real time have passed.
    void StepSeconds(float seconds, float delta = kDelta);
    // Steps until `done` holds or `maxSeconds` pass; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds, float delta = kDelta);

    const std::string& dataDir() const { return dataDir_; }
    LogCapture log;

    static constexpr float kDelta = 1.0f / 60.0f;

  private:
    std::string dataDir_;
};

}  // namespace engine::test
