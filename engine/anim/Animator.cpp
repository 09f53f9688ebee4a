/*
 * Runs a state machine and lays the current state's motion over the object's transform. Each
 * Update moves the normalized time, fires the events it passed, applies the motion and then looks
 * for a transition. State changes go through Enter, which restarts the time and raises entries_,
 * the counter by which a running step notices that a handler switched state. Parameter values sit
 * in one list of doubles, indexed like the controller's parameters.
 */
#include "engine/anim/Animator.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}
}  // namespace

// Rebind must follow the assignment at once: until then state_ points into the previous
// controller, which may just have been freed. Null is allowed and leaves no state and no
// parameters.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) controller->Validate();
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    // Filled before Enter, whose onStateEnter handlers may already read or set parameters.
    values_ = controller_ ? controller_->DefaultValues() : std::vector<double>{};
    Enter(controller_ ? controller_->defaultState() : nullptr, 0);
}

// Answers the index into values_, or -1 after a warning that names the calling method. The type
// must match exactly, so SetFloat on an Int parameter is refused.
int Animator::Slot(std::string_view name, AnimatorParameterType type, const char* method) const {
    std::string where = std::string("[Animator.") + method + "] '" + this->name() + "': ";
    if (!controller_) {
        Log::Warning(where + "no controller is assigned");
        return -1;
    }
    int p = controller_->FindParameter(name);
    if (p < 0) {
        Log::Warning(where + "parameter '" + std::string(name) + "' does not exist");
        return -1;
    }
    if (controller_->parameters()[p].type != type) {
        Log::Warning(where + "parameter '" + std::string(name) + "' is not a " + TypeName(type));
        return -1;
    }
    return p;
}

void Animator::Write(std::string_view name, AnimatorParameterType type, const char* method, double value) {
    if (int p = Slot(name, type, method); p >= 0) values_[p] = value;
}

double Animator::Read(std::string_view name, AnimatorParameterType type, const char* method) const {
    int p = Slot(name, type, method);
    return p >= 0 ? values_[p] : 0.0;
}

void Animator::SetTrigger(std::string_view name) {
    Write(name, AnimatorParameterType::Trigger, "SetTrigger", 1);
}
void Animator::ResetTrigger(std::string_view name) {
    Write(name, AnimatorParameterType::Trigger, "ResetTrigger", 0);
}
void Animator::SetBool(std::string_view name, bool value) {
    Write(name, AnimatorParameterType::Bool, "SetBool", value ? 1 : 0);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(name, AnimatorParameterType::Bool, "GetBool") != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(name, AnimatorParameterType::Int, "SetInteger", value);
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Read(name, AnimatorParameterType::Int, "GetInteger"));
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(name, AnimatorParameterType::Float, "SetFloat", value);
}
float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Read(name, AnimatorParameterType::Float, "GetFloat"));
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("[Animator.Play] '" + name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    // Unlike Rebind, this keeps the parameter values.
    Enter(s, std::max(0.0f, normalizedTime));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) Log::Warning("[Animator.GetCurrentAnimatorStateInfo] Only layer 0 exists; answered it");
    if (!state_) return {};
    return {state_->name, time_, state_->length, state_->loop};
}

void Animator::setSpeed(float speed) {
    if (speed < 0) Log::Warning("[Animator.setSpeed] '" + name() + "' cannot play backwards; speed set to 0");
    speed_ = std::max(0.0f, speed);
}

void Animator::OnEnable() {
    // The flag starts false, so the first enabling does not wipe parameters set before it.
    if (std::exchange(rebindOnEnable_, false)) Rebind();
}

void Animator::OnDisable() {
    // Takes the motion's offset off the transform; if the state is kept, the next Update lays it
    // on again.
    ApplyMotion({});
    rebindOnEnable_ = !keepStateOnDisable_;
}

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Enter(const AnimatorState* state, float normalizedTime) {
    state_ = state;
    time_ = normalizedTime;
    freshState_ = true;
    ++entries_;
    ApplyMotion(state_ ? state_->motion.Evaluate(MotionTime()) : MotionOffset{});
    // Raised last, when state, time and pose are already new, so a handler may call Play itself.
    if (state_) onStateEnter(state_->name);
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    float from = time_;
    // A share of the state's length, not seconds: 0.25 s at speed 2 in a 1 s state adds 0.5. It is
    // not wrapped at 1, because exit times count whole loops.
    time_ += seconds * speed_ * std::max(0.0f, state_->speed) / state_->length;
    if (!FireEvents(from, time_)) return;
    ApplyMotion(state_->motion.Evaluate(MotionTime()));
    TakeTransition();
}

// Answers false when a handler switched the state or turned the animator off, ending this step.
bool Animator::FireEvents(float from, float to) {
    // Cleared before any handler runs, so a state entered by a handler keeps its own fresh mark.
    bool fresh = std::exchange(freshState_, false);
    std::uint64_t entry = entries_;
    for (const auto& e : state_->events) {
        // Count the loops k >= 0 whose event time e + k lies in (from, to], or [from, to] when fresh.
        float lo = from - e.normalizedTime, hi = to - e.normalizedTime;
        // An event at 0.5 in a loop going from 6 to 6.5 gives first 6 and last 6 and fires; the
        // next step, from 6.5 to 6.7, gives first 7 and last 6 and is skipped.
        float first = std::max(0.0f, fresh ? std::ceil(lo) : std::floor(lo) + 1);
        float last = state_->loop ? std::floor(hi) : std::min(std::floor(hi), 0.0f);
        if (first > last) continue;
        onEvent(e.name);
        // Checked straight after the handler, since one that assigns another controller may free
        // the list this loop walks.
        if (entries_ != entry || !state_ || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    const AnimatorController& c = *controller_;
    auto ready = [&](const AnimatorTransition& t) {
        return (!t.hasExitTime || time_ >= t.exitTime) && c.FindState(t.destination) &&
               c.ConditionsHold(t, values_);
    };
    const AnimatorTransition* chosen = nullptr;
    for (const auto& t : c.anyStateTransitions())
        if ((t.canTransitionToSelf || t.destination != state_->name) && ready(t)) {
            chosen = &t;
            break;
        }
    for (const auto& t : state_->transitions)
        if (!chosen && ready(t)) chosen = &t;
    if (!chosen) return;
    // Cleared before Enter, so a trigger set again by an onStateEnter handler survives.
    // ConditionsHold has already proved that p is valid.
    for (const auto& cond : chosen->conditions) {
        int p = c.FindParameter(cond.parameter);
        if (cond.mode == AnimatorConditionMode::If &&
            c.parameters()[p].type == AnimatorParameterType::Trigger)
            values_[p] = 0;
    }
    Enter(c.FindState(chosen->destination), 0);
}

// In a looping state 2.25 becomes 0.25; in others 1.7 becomes 1, which holds the last pose.
float Animator::MotionTime() const {
    return state_->loop ? time_ - std::floor(time_) : std::min(time_, 1.0f);
}

// Moves the transform by the difference between the new offset and the one already on it, so
// changes by other code survive: with y at 3.3 and 0.3 applied, a new offset of 0.5 gives 3.5.
void Animator::ApplyMotion(MotionOffset next) {
    if (!isActiveAndEnabled()) next = {};  // off, the object rests
    Transform* t = transform();
    if (next.position != applied_.position) {
        Vec3 p = t->localPosition();
        Vec2 d = next.position - applied_.position;
        t->setLocalPosition({p.x + d.x, p.y + d.y, p.z});
    }
    if (next.rotation != applied_.rotation)
        t->setLocalEulerZ(t->localEulerZ() + next.rotation - applied_.rotation);
    if (next.scale != applied_.scale) {
        float ratio = next.scale / applied_.scale;  // factors stay above zero (see ProceduralMotion)
        Vec3 s = t->localScale();
        t->setLocalScale({s.x * ratio, s.y * ratio, s.z});
    }
    applied_ = next;
}

}  // namespace engine
