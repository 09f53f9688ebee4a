// An operation that completes over several frames (a scene load), with progress and held activation.
#pragma once
#include "engine/core/Event.hpp"

namespace engine {

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    Event<AsyncOperation*> completed;

    void SetProgress(float p) { progress_ = p; }
    void Finish() {
        progress_ = 1;
        done_ = true;
        completed.Invoke(this);
    }

  private:
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
};

}  // namespace engine
