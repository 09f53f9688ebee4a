/*
 * Builds the description of a state machine and answers an animator's questions about it. The Add
 * calls append to lists and return references for chaining, while transitions keep their
 * destination and parameters as plain names that are looked up on use, so they may name things
 * added later. Validate reports names that lead nowhere, and ConditionsHold treats such conditions
 * as not met. No running values are stored here; ConditionsHold gets them from the caller, so
 * several animators can share one controller.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {
namespace {
// Appends to the conditions already there and hands the transition back, so
// If("Dance").If("Happy") asks for both.
AnimatorTransition& Add(AnimatorTransition& t, AnimatorConditionMode mode, std::string parameter,
                        double threshold) {
    t.conditions.push_back({mode, std::move(parameter), threshold});
    return t;
}

// The one rule on which comparison suits which type, shared by ConditionsHold and
// ValidateTransition so that what is reported and what is refused stay the same.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot:
            return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    return false;
}
}  // namespace

AnimatorTransition& AnimatorTransition::If(std::string parameter) {
    // The threshold of 0 is a filler: If and IfNot do not read it.
    return Add(*this, AnimatorConditionMode::If, std::move(parameter), 0);
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
    return Add(*this, AnimatorConditionMode::IfNot, std::move(parameter), 0);
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, double threshold) {
    return Add(*this, AnimatorConditionMode::Greater, std::move(parameter), threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, double threshold) {
    return Add(*this, AnimatorConditionMode::Less, std::move(parameter), threshold);
}
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
    // An int converts to double without rounding, so the exact comparison in ConditionsHold is
    // reliable.
    return Add(*this, AnimatorConditionMode::Equals, std::move(parameter), value);
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
    return Add(*this, AnimatorConditionMode::NotEqual, std::move(parameter), value);
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    // Negative times become 0, but there is no upper limit, because the time counts loops beyond
    // 1.
    exitTime = std::max(0.0f, normalizedTime);
    return *this;
}

AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    // Points into a vector, so the next AddTransition on this state may invalidate it; finish the
    // chain before adding another.
    return transitions.back();
}

AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string eventName) {
    if (normalizedTime < 0 || normalizedTime > 1) {
        Log::Warning("[AnimatorState.AddEvent] Event '" + eventName + "' of state '" + name + "' at " +
                     std::to_string(normalizedTime) + " lies outside 0..1; clamped");
        normalizedTime = std::clamp(normalizedTime, 0.0f, 1.0f);
    }
    // Finds the first event later than the new one, so events at equal times stay in the order
    // they were added. Adding 1, 0 and 0.5 yields 0, 0.5, 1, the order in which the animator walks
    // them.
    auto at = std::upper_bound(events.begin(), events.end(), normalizedTime,
                               [](float t, const AnimatorStateEvent& e) { return t < e.normalizedTime; });
    events.insert(at, {normalizedTime, std::move(eventName)});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     double value) {
    // Keeps names unique, and a refused duplicate changes neither the type nor the default of the
    // first. The position in the list matters too: it is the index into each animator's values.
    if (FindParameter(name) >= 0) {
        Log::Warning("[AnimatorController.AddParameter] Parameter '" + name +
                     "' exists already; kept the first");
        return *this;
    }
    parameters_.push_back({std::move(name), type, value});
    return *this;
}
AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
    return AddParameter(std::move(name), AnimatorParameterType::Float, value);
}
AnimatorController& AnimatorController::AddInt(std::string name, int value) {
    return AddParameter(std::move(name), AnimatorParameterType::Int, value);
}
AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
    return AddParameter(std::move(name), AnimatorParameterType::Bool, value ? 1 : 0);
}
AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorState& AnimatorController::AddState(std::string name, float lengthSeconds, bool loop) {
    // Written as a negation so that NaN is caught as well. The animator divides by the length, so
    // zero must not get through.
    if (!(lengthSeconds > 0)) {
        Log::Warning("[AnimatorController.AddState] State '" + name +
                     "' needs a positive length; using 1 second");
        lengthSeconds = 1;
    }
    // The duplicate is still stored, so the caller gets a state to fill in, but FindState stops at
    // the first one.
    if (FindState(name))
        Log::Warning("[AnimatorController.AddState] State '" + name + "' exists already; the first wins");
    // Must come before the name is moved into the state below.
    if (defaultState_.empty()) defaultState_ = name;
    // A deque does not move its elements when it grows at the end, which keeps earlier references
    // and the animators' state pointers valid.
    states_.push_back({});
    AnimatorState& s = states_.back();
    s.name = std::move(name);
    s.length = lengthSeconds;
    s.loop = loop;
    return s;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string destination) {
    for (auto& s : states_)
        if (s.name == from) return s.AddTransition(std::move(destination));
    Log::Error("[AnimatorController.AddTransition] No state '" + std::string(from) +
               "'; add it before its transitions");
    // Emptied on each failed call, so it holds one transition at most and a reference from an
    // earlier failed call ends here. It is not among states_, so it is neither validated nor
    // played.
    fallback_.transitions.clear();
    return fallback_.AddTransition(std::move(destination));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    anyState_.push_back({});
    anyState_.back().destination = std::move(destination);
    // The next any-state transition may move the vector, so use the reference before adding
    // another.
    return anyState_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
    if (!FindState(name)) {
        Log::Error("[AnimatorController.SetDefaultState] No state '" + std::string(name) + "'");
        // The previous default stays in force.
        return;
    }
    defaultState_ = name;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Looked up by name on each call; answers nullptr while no state has been added.
const AnimatorState* AnimatorController::defaultState() const {
    return FindState(defaultState_);
}

std::vector<double> AnimatorController::DefaultValues() const {
    std::vector<double> values;
    for (auto& p : parameters_) values.push_back(p.defaultValue);
    return values;
}

// An empty condition list holds, which lets a transition fire on its exit time alone.
bool AnimatorController::ConditionsHold(const AnimatorTransition& t,
                                        const std::vector<double>& values) const {
    using M = AnimatorConditionMode;
    for (auto& c : t.conditions) {
        int p = FindParameter(c.parameter);
        // The size check covers a values list that was taken before more parameters were added.
        if (p < 0 || static_cast<std::size_t>(p) >= values.size() || !ModeFits(c.mode, parameters_[p].type))
            return false;
        double v = values[p];
        bool holds = false;
        switch (c.mode) {
            case M::If:
                holds = v != 0;
                break;
            case M::IfNot:
                holds = v == 0;
                break;
            case M::Greater:
                holds = v > c.threshold;
                break;
            case M::Less:
                holds = v < c.threshold;
                break;
            case M::Equals:
                holds = v == c.threshold;
                break;
            case M::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Goes on after the first problem so that one run logs them all; from serves the message only.
bool AnimatorController::ValidateTransition(const std::string& from, const AnimatorTransition& t) const {
    std::string where = "[AnimatorController.Validate] Transition " + from + " -> " + t.destination;
    bool ok = true;
    if (!FindState(t.destination)) {
        Log::Error(where + ": no such destination state");
        ok = false;
    }
    for (auto& c : t.conditions) {
        int p = FindParameter(c.parameter);
        if (p < 0) {
            Log::Error(where + ": no parameter '" + c.parameter + "'");
            ok = false;
        } else if (!ModeFits(c.mode, parameters_[p].type)) {
            Log::Error(where + ": the condition on '" + c.parameter + "' does not fit its type");
            ok = false;
        }
    }
    // Only a warning: the transition can work, so the answer stays true.
    if (!t.hasExitTime && t.conditions.empty())
        Log::Warning(where + " has neither conditions nor an exit time, so it fires at once");
    return ok;
}

bool AnimatorController::Validate() const {
    bool ok = true;
    if (states_.empty()) {
        Log::Error("[AnimatorController.Validate] The controller has no states");
        ok = false;
    }
    // The call stands left of && so that an earlier failure does not skip the remaining checks.
    for (auto& s : states_)
        for (auto& t : s.transitions) ok = ValidateTransition(s.name, t) && ok;
    for (auto& t : anyState_) ok = ValidateTransition("AnyState", t) && ok;
    return ok;
}

}  // namespace engine
