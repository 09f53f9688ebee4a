/*
 * Builds motion presets and turns a state's time into an offset from rest. The factory methods
 * only fill in kind, amplitude, angle and cycles; Evaluate later reads those four and keeps
 * nothing between calls, so times can be sampled in any order. The limit on scale amounts is
 * applied in the factories, and Evaluate relies on it.
 */
#include "engine/anim/ProceduralMotion.hpp"

#include <cmath>

namespace engine {
namespace {
// A scale factor must never reach zero: the animator divides by the factor it applied last.
constexpr float kMinScaleAmount = -0.9f;
}  // namespace

ProceduralMotion ProceduralMotion::Bounce(float height, float cycles) {
    return {MotionKind::Bounce, height, 0, cycles};
}
ProceduralMotion ProceduralMotion::Dance(float hop, float tiltDegrees, float cycles) {
    return {MotionKind::Dance, hop, tiltDegrees, cycles};
}
ProceduralMotion ProceduralMotion::Shake(float distance, float twistDegrees, float cycles) {
    return {MotionKind::Shake, distance, twistDegrees, cycles};
}
ProceduralMotion ProceduralMotion::IdleSway(float degrees, float breathe, float cycles) {
    // The breathing fraction goes into amplitude and the tilt into angle. A breathe of -2 is
    // raised to -0.9, so the smallest scale is 0.1.
    return {MotionKind::IdleSway, std::max(breathe, kMinScaleAmount), degrees, cycles};
}
ProceduralMotion ProceduralMotion::Pulse(float amount, float cycles) {
    return {MotionKind::Pulse, std::max(amount, kMinScaleAmount), 0, cycles};
}
ProceduralMotion ProceduralMotion::Spin(float turns) {
    // The direction lives in the sign of angle and the count in cycles: Spin(-2) stores -360 and
    // 2.
    return {MotionKind::Spin, 0, turns < 0 ? -360.0f : 360.0f, std::abs(turns)};
}

MotionOffset ProceduralMotion::Evaluate(float normalizedTime) const {
    float phase = normalizedTime * cycles;
    float wave = std::sin(2 * kPi * phase);       // one swing each way per cycle
    float hop = std::abs(std::sin(kPi * phase));  // one lift per cycle
    float hopTwice = std::abs(wave);              // a lift at each side of a swing
    MotionOffset o;
    switch (kind) {
        case MotionKind::None:
            break;
        case MotionKind::Bounce:
            o.position.y = amplitude * hop;
            break;
        case MotionKind::Dance:
            o.position.y = amplitude * hopTwice;
            o.rotation = angle * wave;
            break;
        case MotionKind::Shake:
            o.position.x = amplitude * wave;
            o.rotation = angle * wave;
            break;
        case MotionKind::IdleSway:
            o.rotation = angle * wave;
            o.scale = 1 + amplitude * hop;
            break;
        case MotionKind::Pulse:
            o.scale = 1 + amplitude * hop;
            break;
        case MotionKind::Spin:
            // Only the fraction of the current turn counts: phase 1.25 at 360 degrees gives 90,
            // and a whole phase gives 0.
            o.rotation = angle * (phase - std::floor(phase));
            break;
    }
    return o;
}

}  // namespace engine
