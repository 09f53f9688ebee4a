// Resumable routines on C++20 coroutines. A routine is started by Component::StartCoroutine and runs at
// once up to its first wait; an awaited nested routine runs at once too and hands control straight back
// to its parent when it ends, in the same frame. A routine owns its frame and is move-only.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await Fade();                 // nested routine
//       co_await engine::WaitUntil([&] { return ready; });
//   }
// g++ 12 destroys a lambda written inside a co_await expression twice, which breaks one whose captures
// own something (a Handle, a shared_ptr, a string): name such a predicate before the co_await.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineTask;
class AsyncOperation;

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                return parent ? parent : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a nested routine: it starts at once and resumes the awaiting routine when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        h_.promise().task = parent.promise().task;
        h_.promise().parent = parent;
        return h_;
    }
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// What a suspended routine is waiting for; checked by the scheduler each frame.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Predicate };
    Kind kind = Kind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::function<bool()> ready;
};

namespace detail {
void Suspend(Routine::Handle h, RoutineWait wait);
}

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const { return wait.kind == RoutineWait::Kind::Predicate && wait.ready(); }
    void await_suspend(Routine::Handle h) { detail::Suspend(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
WaitAwaiter NextFrame();
// Resumes at the end of this frame, after rendering.
WaitAwaiter WaitForEndOfFrame();
// Scaled game time: never ends while the time scale is 0.
WaitAwaiter WaitForSeconds(float seconds);
// Real time: unaffected by the time scale.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// A predicate that already holds lets the routine go on at once, in the same frame.
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
