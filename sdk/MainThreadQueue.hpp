// Where the stand-in SDKs hand their answers to the main thread, as the real ones re-post their
// callbacks: each answer runs in a frame once its delay has passed on the engine's real-time clock,
// so a headless run of S seconds answers as a phone would in S seconds.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"

namespace sdk {

class MainThreadQueue : public engine::Component {
  public:
    // Before every ordinary component, so an answer is seen by the frame it arrives in.
    static constexpr int kExecutionOrder = -20000;

    // Runs `answer` in the first frame at least `delaySeconds` of real time from now (never in this
    // call). Answers due in the same frame run in the order they are due, then in the order posted.
    static void Post(float delaySeconds, std::function<void()> answer);
    // Answers not yet delivered.
    static std::size_t pending();
    // Drops every answer not yet delivered (a new run of the stand-ins begins).
    static void Clear();

    void Update() override;

  private:
    struct Answer {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };
    static MainThreadQueue* Get();
    std::vector<Answer> answers_;
    std::uint64_t posted_ = 0;
};

}  // namespace sdk
