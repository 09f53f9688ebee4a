/*
 * Turns a queue of injected pointer and key events into the state that game code polls for one
 * frame. The Inject calls append to the queue, and NewFrame is where the events take effect. It
 * ages the previous frame's pointers, offers the queued events to Apply in order, keeps those that
 * must wait, and then rebuilds the touch list and the button edges. Everything lives in one static
 * State, so the getters answer the same from one NewFrame to the next unless Reset clears it.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {

struct Pointer {
    Input::Source source;
    int fingerId;
    Vec2 position;
    // Position when the frame began, before its events. The frame's delta is measured from here,
    // so several moves in one frame add up.
    Vec2 frameStart;
    TouchPhase phase;
    bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// One queued event. Pointer events use source and position, while key events use key and down and
// leave the source at 0.
struct Pending {
    enum Kind { Down, Move, Up, Cancel, Key } kind;
    Input::Source source = 0;
    Vec2 position;
    KeyCode key = KeyCode::None;
    bool down = false;
};

struct State {
    std::vector<Pointer> pointers;  // in the order they began; the first is the primary pointer
    std::vector<Touch> touches;
    std::vector<Pending> pending;
    std::set<Input::Source> ignored;  // extra fingers while multi-touch is off, until they lift
    std::set<KeyCode> held, downNow, upNow;
    Vec2 mouse;
    bool buttonDown = false, buttonUp = false;
};

State& S() {
    static State state;
    return state;
}

Pointer* Find(Input::Source source) {
    for (auto& p : S().pointers)
        if (p.source == source) return &p;
    return nullptr;
}

// Lowest id that no listed pointer uses. A pointer that has just ended still holds its id until
// the next NewFrame removes it. With 0 and 1 in use and 0 gone, the next finger gets 0 again.
int FreeFingerId() {
    int id = 0;
    while (std::any_of(S().pointers.begin(), S().pointers.end(), [id](auto& p) { return p.fingerId == id; }))
        ++id;
    return id;
}

bool AnyHeld() {
    return std::any_of(S().pointers.begin(), S().pointers.end(), [](auto& p) { return !p.Over(); });
}

// Applies one event; false when it must wait for the next frame (its source already changed in this one).
bool Apply(const Pending& e, std::set<Input::Source>& changed, std::set<KeyCode>& keysChanged) {
    auto& s = S();
    if (e.kind == Pending::Key) {
        // A second event for a key that already changed waits, so down and up in one batch show in
        // two frames.
        if (keysChanged.count(e.key)) return false;
        // A repeat of the state the key already has is consumed without raising a new edge.
        if (e.down == static_cast<bool>(s.held.count(e.key))) return true;
        keysChanged.insert(e.key);
        if (e.down) {
            s.held.insert(e.key);
            s.downNow.insert(e.key);
        } else {
            s.held.erase(e.key);
            s.upNow.insert(e.key);
        }
        return true;
    }
    Pointer* p = Find(e.source);
    switch (e.kind) {
        case Pending::Down:
            if (changed.count(e.source)) return false;
            // A second down from a tracked or ignored source is dropped, so a source has at most
            // one pointer.
            if (p || s.ignored.count(e.source)) return true;
            if (!Input::multiTouchEnabled() && AnyHeld()) {
                // Remembering the source keeps this finger out even after the first one lifts.
                // Only its own up or cancel takes it off the list.
                s.ignored.insert(e.source);
                return true;
            }
            s.pointers.push_back({e.source, FreeFingerId(), e.position, e.position, TouchPhase::Began});
            changed.insert(e.source);
            return true;
        case Pending::Move:
            if (!p) {
                // The mouse moving with nothing pressed is hover: it changes the mouse position
                // but creates no touch.
                if (e.source == Input::kMouse && !AnyHeld()) s.mouse = e.position;
                return true;
            }
            // The pointer ended in this frame, so the move waits. By the next frame the pointer is
            // gone and a mouse move can count as hover.
            if (p->Over()) return false;
            p->position = e.position;
            return true;
        case Pending::Up:
        case Pending::Cancel:
            // The lift of an ignored finger ends its ignoring and reports nothing. An up without a
            // pointer is dropped too.
            if (s.ignored.erase(e.source) || !p) return true;
            if (changed.count(e.source)) return false;
            // A cancel carries no position, so the pointer keeps its last one.
            p->position = e.kind == Pending::Up ? e.position : p->position;
            p->phase = e.kind == Pending::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            changed.insert(e.source);
            return true;
        case Pending::Key:
            break;
    }
    return true;
}

void Push(Pending e) {
    S().pending.push_back(e);
}

}  // namespace

bool Input::GetMouseButton(int button) {
    return button == 0 && AnyHeld();
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().buttonDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().buttonUp;
}
Vec3 Input::mousePosition() {
    return S().mouse;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    TW_CHECK_INDEX(index, S().touches.size(), "[Input.GetTouch] touch", Touch{});
    return S().touches[index];
}
// The contents are replaced by the next NewFrame, so copy a touch that must outlive the frame.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetKey(KeyCode key) {
    return S().held.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().downNow.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return S().upNow.count(key) > 0;
}

bool Input::multiTouchEnabled() {
    return Screen::multiTouchEnabled();
}
void Input::setMultiTouchEnabled(bool enabled) {
    Screen::SetMultiTouchEnabled(enabled);
}

void Input::InjectPointerDown(Source source, Vec2 position) {
    Push({Pending::Down, source, position});
}
void Input::InjectPointerMove(Source source, Vec2 position) {
    Push({Pending::Move, source, position});
}
void Input::InjectPointerUp(Source source, Vec2 position) {
    Push({Pending::Up, source, position});
}
void Input::InjectPointerCancel(Source source) {
    Push({Pending::Cancel, source, {}});
}
void Input::InjectKey(KeyCode key, bool down) {
    Push({Pending::Key, 0, {}, key, down});
}

void Input::NewFrame() {
    auto& s = S();
    // Ended pointers were visible for one whole frame. Removing them before the new events frees
    // their finger ids and lets their sources press again.
    std::erase_if(s.pointers, [](auto& p) { return p.Over(); });
    for (auto& p : s.pointers) {
        p.frameStart = p.position;
        p.phase = p.phase == TouchPhase::Began ? TouchPhase::Stationary : p.phase;
    }
    s.downNow.clear();
    s.upNow.clear();
    // Must be read before any event is applied, as the button edges below compare it with the
    // state afterwards.
    bool heldBefore = AnyHeld();

    // Once one event of a source or key waits, its later ones wait as well, which keeps their
    // order. For down, up, down from one finger, the up waits and holds back the second down.
    std::set<Source> changed, waiting;
    std::set<KeyCode> keysChanged, keysWaiting;
    std::vector<Pending> later;
    for (auto& e : s.pending) {
        bool isKey = e.kind == Pending::Key;
        bool blocked = isKey ? keysWaiting.count(e.key) > 0 : waiting.count(e.source) > 0;
        if (!blocked && Apply(e, changed, keysChanged)) continue;
        later.push_back(e);
        if (isKey)
            keysWaiting.insert(e.key);
        else
            waiting.insert(e.source);
    }
    s.pending = std::move(later);

    s.touches.clear();
    for (auto& p : s.pointers) {
        if (p.phase == TouchPhase::Stationary && !(p.position == p.frameStart)) p.phase = TouchPhase::Moved;
        // A new touch reports no delta, even if it moved after the press within the same frame.
        Vec2 delta = p.phase == TouchPhase::Began ? Vec2{} : p.position - p.frameStart;
        s.touches.push_back({p.fingerId, p.position, delta, Time::unscaledDeltaTime(), p.phase, 1});
    }
    bool heldNow = AnyHeld();
    // Edges concern the pointers as a whole: a second finger landing while the first is held gives
    // no new button down.
    s.buttonDown = !heldBefore && heldNow;
    s.buttonUp = heldBefore && !heldNow;
    // An ended primary pointer is still listed here, so the release position is seen. With no
    // pointers left, the last position stays.
    if (!s.pointers.empty()) s.mouse = s.pointers.front().position;
}

void Input::Reset() {
    // The multi-touch switch is kept by Screen, so it survives this.
    S() = State{};
}

}  // namespace engine
