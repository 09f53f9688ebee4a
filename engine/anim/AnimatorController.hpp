// The description an Animator plays, written in code: typed parameters with defaults, states with a
// length, looping, speed, named events and a procedural motion, and transitions on conditions and/or
// exit time (from a state, or from any state). The first state added is the default one.
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Jump");
//   c->AddState("Idle", 2, true).motion = ProceduralMotion::IdleSway(4);
//   c->AddState("Jump", 0.6f).AddEvent(0.5f, "Land").AddTransition("Idle").ExitTime(1);
//   c->AddTransition("Idle", "Jump").If("Jump");
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ProceduralMotion.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    double defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode;
    std::string parameter;
    double threshold = 0;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time since the state began: 2 = after two loops
    bool canTransitionToSelf = true;  // any-state transitions only

    AnimatorTransition& If(std::string parameter);  // a bool is true, or a trigger is set (and is used up)
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, double threshold);
    AnimatorTransition& Less(std::string parameter, double threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    AnimatorTransition& ExitTime(float normalizedTime = 1);
};

struct AnimatorStateEvent {
    float normalizedTime;  // within one loop: 0..1
    std::string name;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    ProceduralMotion motion;
    std::vector<AnimatorTransition> transitions;  // checked in order
    std::vector<AnimatorStateEvent> events;       // kept sorted by time

    AnimatorTransition& AddTransition(std::string destination);
    AnimatorState& AddEvent(float normalizedTime, std::string name);
};

class AnimatorController {
  public:
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);

    // References stay valid as more states are added.
    AnimatorState& AddState(std::string name, float lengthSeconds = 1, bool loop = false);
    AnimatorTransition& AddTransition(std::string_view from, std::string destination);
    AnimatorTransition& AddAnyStateTransition(std::string destination);
    void SetDefaultState(std::string_view name);

    const AnimatorState* FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;  // -1 when absent
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    const AnimatorState* defaultState() const;

    // Parameter values are kept by the animator in the order of parameters().
    std::vector<double> DefaultValues() const;
    bool ConditionsHold(const AnimatorTransition& t, const std::vector<double>& values) const;

    // Logs every transition that names a missing state or parameter, or a condition that cannot
    // apply to its parameter's type; answers whether all is well. Such transitions never fire.
    bool Validate() const;

  private:
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, double value);
    bool ValidateTransition(const std::string& from, const AnimatorTransition& t) const;

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    std::string defaultState_;
    AnimatorState fallback_;  // what AddTransition from a missing state answers, so callers stay safe
};

}  // namespace engine
