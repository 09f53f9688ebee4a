// The headless harness: a fresh engine with a temporary data folder, frames stepped at a fixed delta,
// the log captured, and a finger for taps, drags and the back key. Every scene-level test starts from
// one. Screen positions are pixels with the origin bottom-left, y up (set the size with Screen::SetSize).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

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

    // The first active object with this name, or nullptr.
    GameObject* Find(std::string_view name) const;
    // Its rectangle on the screen (see RectTransformUtility::ScreenRectOf).
    std::optional<Rect> ScreenRect(std::string_view name) const;
    // A press and release at the centre of the named object, a frame each; a test failure and false
    // when there is no such object.
    bool Tap(std::string_view name);
    void Tap(float x, float y);
    // Press at the start, a move every frame for `seconds`, release at the end.
    void Drag(float x1, float y1, float x2, float y2, float seconds);
    void PressBack();

    const std::string& dataDir() const { return dataDir_; }
    LogCapture log;

    static constexpr float kDelta = 1.0f / 60.0f;

  private:
    std::string dataDir_;
};

}  // namespace engine::test
