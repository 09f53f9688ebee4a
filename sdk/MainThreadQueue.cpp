/*
 * Holds delayed callbacks in one lazily created engine component and runs them from its Update.
 * Post stamps each callback with a due time and a running number, and Update takes out those that
 * are due, sorts them and calls them.
 */
#include "sdk/MainThreadQueue.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace sdk {
namespace {
// The queue lives on a kept object, so it ends (dropping its answers) when the engine is reset.
engine::Handle<MainThreadQueue>& Current() {
    // Returned by reference so that Get can store a new handle here once the old one no longer
    // refers to a live component.
    static engine::Handle<MainThreadQueue> queue;
    return queue;
}
}  // namespace

MainThreadQueue* MainThreadQueue::Get() {
    if (!Current()) {
        auto* go = engine::GameObject::Create("sdk.MainThreadQueue");
        engine::GameObject::DontDestroyOnLoad(go);
        Current() = go->AddComponent<MainThreadQueue>();
    }
    return Current().get();
}

void MainThreadQueue::Post(float delaySeconds, std::function<void()> answer) {
    auto* queue = Get();
    // A negative delay counts as zero, so -2 is due at once but still waits for an Update.
    double due = engine::Time::realtimeSinceStartup() + static_cast<double>(std::max(0.0f, delaySeconds));
    queue->answers_.push_back({due, ++queue->posted_, std::move(answer)});
}

std::size_t MainThreadQueue::pending() {
    return Current() ? Current()->answers_.size() : 0;
}

void MainThreadQueue::Clear() {
    if (Current()) Current()->answers_.clear();
}

void MainThreadQueue::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    auto firstLater = std::stable_partition(answers_.begin(), answers_.end(),
                                            [now](const Answer& a) { return a.due <= now; });
    // Due answers leave answers_ before any of them runs, because a running answer may call Post
    // or Clear, which changes that vector. What it posts waits for a later Update, and a Clear no
    // longer reaches the batch in hand.
    std::vector<Answer> due(std::make_move_iterator(answers_.begin()), std::make_move_iterator(firstLater));
    answers_.erase(answers_.begin(), firstLater);
    std::sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& a : due) a.run();
}

}  // namespace sdk
