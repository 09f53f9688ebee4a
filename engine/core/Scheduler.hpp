// Runs the routines and delayed calls of every component: routines in start order after Update,
// end-of-frame routines after rendering, delayed calls by scaled game time.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Component;

// The handle StartCoroutine answers; a default one stands for no routine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

struct RoutineTask {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Handle<Component> ownerHandle;
    Routine root;
    Routine::Handle leaf;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
};

class Scheduler {
  public:
    Coroutine Start(Component* owner, Routine routine);
    void Stop(Coroutine routine);
    void StopAll(const Component* owner);
    bool IsRunning(Coroutine routine) const;

    void Invoke(Component* owner, std::string name, float delay, float repeat, std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string& name);  // empty name: all of the owner
    bool IsInvoking(const Component* owner, const std::string& name) const;

    void RunDelayedCalls();
    void RunRoutines();
    void RunEndOfFrame();
    std::size_t RoutineCount() const;
    void Clear();

  private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();
    RoutineTask* Find(std::uint64_t id) const;

    struct Timer {
        const Component* owner;
        Handle<Component> ownerHandle;
        std::string name;
        double at;
        float repeat;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
