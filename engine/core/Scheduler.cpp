/*
 * Runs coroutines and timed calls for components. Start wraps a routine in a task and runs it up
 * to its first wait; Suspend records each wait on the task, and RunRoutines or RunEndOfFrame
 * resumes the task once that wait is over. Stopping and cancelling only mark an entry, and the
 * passes erase marked entries at their end, so their indices hold while called code starts, stops
 * or cancels. Waits compare against Time, which must advance between frames.
 */
#include "engine/core/Scheduler.hpp"

#include <algorithm>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// Rethrows the current exception to tell its type apart. It is logged and goes no further, so a
// failing routine ends without breaking the pass that resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] exception: ") + e.what());
    } catch (...) {
        Log::Error("[Routine] unknown exception");
    }
}

namespace detail {
void Suspend(Routine::Handle h, RoutineWait wait) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    // The frame of suspension lets the passes hold a routine until a later frame.
    wait.frame = Time::frameCount();
    task->wait = std::move(wait);
    // With nested routines the innermost suspended frame is the one to resume, not the root.
    task->leaf = h;
}
}  // namespace detail

namespace {
WaitAwaiter Make(RoutineWait::Kind kind, double until = 0, std::function<bool()> ready = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    w.ready = std::move(ready);
    return WaitAwaiter{std::move(w)};
}
}  // namespace

WaitAwaiter NextFrame() {
    return Make(RoutineWait::Kind::NextFrame);
}
WaitAwaiter WaitForEndOfFrame() {
    return Make(RoutineWait::Kind::EndOfFrame);
}
// The deadline is absolute and fixed at this call: 1.5 seconds asked for at time 3 end at 4.5. It
// uses scaled time, so it does not come closer while the time scale is 0.
WaitAwaiter WaitForSeconds(float seconds) {
    return Make(RoutineWait::Kind::ScaledTime, static_cast<double>(Time::time()) + seconds);
}
WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return Make(RoutineWait::Kind::RealTime, static_cast<double>(Time::realtimeSinceStartup()) + seconds);
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return Make(RoutineWait::Kind::Predicate, 0, std::move(predicate));
}
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}
WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    // A null operation counts as done, so waiting for one does not hang.
    return WaitUntil([op = std::move(operation)] { return !op || op->isDone(); });
}

Coroutine Scheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("[Scheduler.Start] Coroutine couldn't be started because the game object '" +
                     owner->gameObject()->name() + "' is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    // Ids start at 1, which keeps 0 free for the handle that stands for no routine.
    task->id = ++nextId_;
    task->owner = owner;
    task->ownerHandle = owner;
    task->leaf = routine.handle();
    // Suspend finds the task through the promise, so this link must exist before the first Resume.
    routine.handle().promise().task = task.get();
    task->root = std::move(routine);
    // The task lives on the heap, so this reference stays valid when the routine starts others and
    // tasks_ grows.
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    Coroutine handle{t.id};
    Resume(t);
    return handle;
}

void Scheduler::Resume(RoutineTask& task) {
    task.running = true;
    // Cleared before resuming, because the routine records its next wait while it runs.
    task.wait = {};
    auto leaf = task.leaf;
    leaf.resume();
    task.running = false;
    if (task.finished || task.root.done()) Finish(task);
}

// A routine may stop itself, and destroying a coroutine frame that is executing is undefined
// behaviour. A running task is therefore just marked; it goes on to its next suspension, and
// Resume then destroys its frames.
void Scheduler::Finish(RoutineTask& task) {
    task.finished = true;
    if (!task.running) task.root = Routine{};  // destroys the whole chain of nested frames
}

RoutineTask* Scheduler::Find(std::uint64_t id) const {
    for (auto& t : tasks_)
        if (t->id == id && !t->finished) return t.get();
    return nullptr;
}

void Scheduler::Stop(Coroutine routine) {
    if (auto* t = Find(routine.id)) Finish(*t);
}

void Scheduler::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == owner && !tasks_[i]->finished) Finish(*tasks_[i]);
}

bool Scheduler::IsRunning(Coroutine routine) const {
    return Find(routine.id) != nullptr;
}

std::size_t Scheduler::RoutineCount() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished; });
}

void Scheduler::RunRoutines() {
    const auto frame = Time::frameCount();
    const std::size_t count = tasks_.size();  // routines started during this pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.running) continue;
        // The raw pointer tells that there was an owner, the handle whether it still lives. A
        // routine whose owner is gone ends without being resumed.
        if (t.owner && !t.ownerHandle) {
            Finish(t);
            continue;
        }
        const auto& w = t.wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
                ready = true;
                break;
            case RoutineWait::Kind::NextFrame:
                // A wait made in frame 7 ends in frame 8 at the earliest, even if this pass runs
                // later in frame 7.
                ready = frame > w.frame;
                break;
            case RoutineWait::Kind::EndOfFrame:
                ready = false;
                break;
            case RoutineWait::Kind::ScaledTime:
                ready = frame > w.frame && Time::time() >= w.until;
                break;
            case RoutineWait::Kind::RealTime:
                ready = frame > w.frame && Time::realtimeSinceStartup() >= w.until;
                break;
            case RoutineWait::Kind::Predicate:
                // There is no frame check here, so a predicate can end its wait within the same
                // frame.
                ready = w.ready();
                break;
        }
        if (ready) Resume(t);
    }
    Compact();
}

void Scheduler::RunEndOfFrame() {
    const auto frame = Time::frameCount();
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.running || t.wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        if (t.wait.frame > frame) continue;
        if (t.owner && !t.ownerHandle) {
            Finish(t);
            continue;
        }
        Resume(t);
    }
    Compact();
}

void Scheduler::Compact() {
    std::erase_if(tasks_, [](auto& t) { return t->finished && !t->running && !t->root.valid(); });
}

void Scheduler::Invoke(Component* owner, std::string name, float delay, float repeat,
                       std::function<void()> fn) {
    timers_.push_back(std::make_unique<Timer>(Timer{
        owner, owner, std::move(name), static_cast<double>(Time::time()) + delay, repeat, std::move(fn)}));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& t : timers_)
        if (t->owner == owner && (name.empty() || t->name == name)) t->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](auto& t) {
        return !t->cancelled && t->owner == owner && (name.empty() || t->name == name);
    });
}

// Checks that the owner still exists but not that it is active, so calls also fire on inactive
// objects.
void Scheduler::RunDelayedCalls() {
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = *timers_[i];
        if (t.cancelled || Time::time() < t.at) continue;
        if (t.owner && !t.ownerHandle) {
            t.cancelled = true;
            continue;
        }
        // The next call counts from the due time, not from now, so late frames cause no drift. A
        // timer due at 1.0 with repeat 0.5 that is reached at 2.2 fires once in this pass, then
        // catches up 1.5 and 2.0 in the next two.
        if (t.repeat > 0)
            t.at += t.repeat;
        else
            t.cancelled = true;
        auto fn = t.fn;  // the call may cancel or add timers
        fn();
    }
    std::erase_if(timers_, [](auto& t) { return t->cancelled; });
}

// nextId_ is kept, so a handle from before the clear cannot match a later routine.
void Scheduler::Clear() {
    for (auto& t : tasks_) t->finished = true;
    tasks_.clear();
    timers_.clear();
}

}  // namespace engine
