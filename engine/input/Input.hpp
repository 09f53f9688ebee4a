// The per-frame input state game code polls: touches (the mouse counts as one), the primary pointer as
// mouse button 0, and keys (Escape is the back key). The platform and scripted input inject events
// between frames; the input step turns them into this frame's state, one change per pointer per frame
// so that a press and a release that arrive together are still seen as two frames.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom-left, y up
    Vec2 deltaPosition;
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
  public:
    // Where an injected pointer event comes from: the mouse, one SDL finger, or scripted input.
    using Source = std::int64_t;
    static constexpr Source kMouse = -1;
    static constexpr Source kScripted = -2;

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();

    static int touchCount();
    static Touch GetTouch(int index);  // logged and a default touch when out of range
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // One pointer only when off; the switch lives on Screen.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    // Injection by the platform, the command-line player and the harness. Positions as mousePosition.
    static void InjectPointerDown(Source source, Vec2 position);
    static void InjectPointerMove(Source source, Vec2 position);
    static void InjectPointerUp(Source source, Vec2 position);
    static void InjectPointerCancel(Source source);
    static void InjectKey(KeyCode key, bool down);

    // The input step: applies what was injected since the last frame.
    static void NewFrame();
    // Tests: forgets every pointer, key and pending event.
    static void Reset();
};

}  // namespace engine
