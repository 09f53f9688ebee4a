// The review sheet a person sees while the stand-in review flow runs: a card over the bottom of the
// screen with five stars and a "Not now" button, closing itself after the profile's time. The app loses
// its window focus while the sheet is up (it is not paused), as under the store's own sheet.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"

namespace sdk {

class ReviewSheet : public engine::Component {
  public:
    static constexpr const char* kTitle = "Enjoying Tumblewick?";

    // The sheet on screen, or null.
    static ReviewSheet* Shown();
    // Puts a sheet on screen for `seconds`; `done` runs once it has gone.
    static void Open(float seconds, std::function<void(std::string error)> done);

    // A person taps "Not now" or a star: the sheet goes.
    void Close();

    void Update() override;

  private:
    std::function<void(std::string)> done_;
    double closesAt_ = 0;
};

}  // namespace sdk
