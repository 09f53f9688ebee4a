// Base of everything that lives in a scene, and the weak handle that reads as gone once it is destroyed.
// Objects are always owned by shared pointers (their scene, parent or game object); anything else keeps
// a Handle, never a raw pointer across frames.
#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class World;

class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the object has been destroyed (at the end of the frame of its Destroy call).
    bool IsAlive() const { return !destroyed_; }
    std::uint64_t instanceId() const { return id_; }

    // Queues the object for destruction at the end of the frame (after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0);

  private:
    friend class World;
    friend class GameObject;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    std::uint64_t id_;
};

// A handle to an object that reads as null once the object is destroyed, like a null check on a
// destroyed engine object; it never dangles.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object) {
        if (object) ref_ = static_cast<const Object*>(object)->weak_from_this();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const {
        auto alive = ref_.lock();
        return alive && alive->IsAlive() ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { *this = Handle(); }

  private:
    std::weak_ptr<const Object> ref_;
    T* ptr_ = nullptr;
};

}  // namespace engine
