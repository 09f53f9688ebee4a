// Plays an AnimatorController on its object: typed parameters, one current state whose normalized
// time advances in Update (scaled time, or unscaled by switch), transitions checked after the time
// step (any-state ones first, then the state's own, in order; at most one per update; a trigger is
// used up by the transition that fires on it), named events at state times, and the state's
// procedural motion applied to the transform as an offset from its rest pose. A disabled animator
// leaves its object at rest; re-enabled, it starts over from the default state unless told to keep it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // the integer part counts the loops done
    float length = 0;          // seconds
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
  public:
    // Resets the parameters to their defaults and enters the default state.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Jumps to a state at once (restarting it when it is the current one).
    void Play(std::string_view stateName, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    float speed() const { return speed_; }
    void setSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // A state's named event, once each time the state's time passes it (at most once per update).
    Event<const std::string&> onEvent;
    Event<const std::string&> onStateEnter;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    int Slot(std::string_view name, AnimatorParameterType type, const char* method) const;
    void Write(std::string_view name, AnimatorParameterType type, const char* method, double value);
    double Read(std::string_view name, AnimatorParameterType type, const char* method) const;
    void Rebind();
    void Enter(const AnimatorState* state, float normalizedTime);
    void Advance(float seconds);
    bool FireEvents(float from, float to);
    void TakeTransition();
    float MotionTime() const;
    void ApplyMotion(MotionOffset next);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<double> values_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0;
    bool freshState_ = false;    // the next time step includes time 0 for events
    std::uint64_t entries_ = 0;  // counts state entries, so a handler that switches state ends the step
    MotionOffset applied_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool rebindOnEnable_ = false;
};

}  // namespace engine
