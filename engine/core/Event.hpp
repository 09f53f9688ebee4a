// Multicast delegates with explicit subscribe and unsubscribe, dispatched over a snapshot so a handler
// may add or remove handlers while the event runs. Member-function subscriptions are removed with the
// same object and function, as C#-style delegates are; subscriptions bound to an engine object are
// skipped once it is destroyed.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

using Subscription = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    Subscription Add(Fn fn) { return Push(nullptr, {}, std::move(fn), {}); }

    // Bound to `owner`'s life: skipped once the owner is destroyed.
    Subscription Add(const Object* owner, Fn fn) {
        return Push(owner, owner ? owner->weak_from_this() : std::weak_ptr<const Object>{}, std::move(fn),
                    {});
    }

    template <class T>
    Subscription Add(T* object, void (T::*method)(Args...)) {
        Fn fn = [object, method](Args... args) { (object->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, T>)
            return Push(object, static_cast<const Object*>(object)->weak_from_this(), std::move(fn),
                        Key(method));
        else
            return Push(object, {}, std::move(fn), Key(method));
    }

    // Removes the most recent matching member-function subscription, as a delegate's -= does.
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        auto key = Key(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->owner == object && (*it)->method == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }

    void Remove(Subscription id) {
        std::erase_if(entries_, [id](auto& e) { return e->id == id; });
    }
    void RemoveAll(const void* owner) {
        std::erase_if(entries_, [owner](auto& e) { return e->owner == owner; });
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->bound) {
                auto alive = e->life.lock();
                if (!alive || !alive->IsAlive()) continue;
            }
            e->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    using MethodKey = std::vector<unsigned char>;
    struct Entry {
        Subscription id;
        const void* owner;
        std::weak_ptr<const Object> life;
        bool bound;
        Fn fn;
        MethodKey method;
    };
    template <class M>
    static MethodKey Key(M method) {
        MethodKey key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    Subscription Push(const void* owner, std::weak_ptr<const Object> life, Fn fn, MethodKey method) {
        bool bound = !life.expired();
        entries_.push_back(std::make_shared<Entry>(
            Entry{++next_, owner, std::move(life), bound, std::move(fn), std::move(method)}));
        return next_;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    Subscription next_ = 0;
};

}  // namespace engine
