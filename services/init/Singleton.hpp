// Base of the single-instance components: each one created becomes the class-wide Instance, replacing
// any earlier one (the last created wins). Duplicates are kept alive; surviving scene loads is
// PersistentObject's business. A destroyed instance reads as absent.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

template <class T>
class Singleton : public engine::Component {
  public:
    // The registered component, or null when none was created or it has been destroyed.
    static T* Instance() { return instance_.get(); }

    // A subclass with a creation step of its own calls this one first.
    void Awake() override { instance_ = static_cast<T*>(this); }

  private:
    static inline engine::Handle<T> instance_;
};
