// Base of the single-instance services that start asynchronously: the first one created stays the
// Instance while it lives; once it is destroyed, the next one created takes its place.
#pragma once
#include "engine/core/Object.hpp"
#include "services/init/InitializableSystem.hpp"

template <class T>
class SingletonInitializableSystem : public Quenzibo::InitializableSystem {
  public:
    // The registered service, or null when none was created or it has been destroyed.
    static T* Instance() { return instance_.get(); }

    // A subclass with a creation step of its own calls this one first.
    void Awake() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }

  private:
    static inline engine::Handle<T> instance_;
};
