// Movements computed from a state's time, so a character moves with no drawn animation: bounce,
// dance (tilt and hop), shake, idle sway, pulse and spin. Each is an offset from the object's rest
// pose that is zero at every whole cycle, so a state that ends on a whole cycle ends at rest.
#pragma once
#include "engine/core/Math.hpp"

namespace engine {

enum class MotionKind { None, Bounce, Dance, Shake, IdleSway, Pulse, Spin };

// What a motion adds to the rest pose: a local position offset, degrees, and a scale factor.
struct MotionOffset {
    Vec2 position;
    float rotation = 0;
    float scale = 1;
    bool operator==(const MotionOffset&) const = default;
};

struct ProceduralMotion {
    MotionKind kind = MotionKind::None;
    float amplitude = 0;  // local units (hop height, shake distance), or a scale fraction (pulse, breathing)
    float angle = 0;      // degrees (tilt, twist, sway; 360 a turn for spin)
    float cycles = 1;     // whole movements per state length

    static ProceduralMotion Bounce(float height, float cycles = 1);
    static ProceduralMotion Dance(float hop, float tiltDegrees, float cycles = 1);
    static ProceduralMotion Shake(float distance, float twistDegrees = 0, float cycles = 4);
    static ProceduralMotion IdleSway(float degrees, float breathe = 0, float cycles = 1);
    static ProceduralMotion Pulse(float amount, float cycles = 1);
    // Whole turns per state length; negative turns spin clockwise.
    static ProceduralMotion Spin(float turns = 1);

    // The offset at `normalizedTime` of the state (0 = start, 1 = one state length).
    MotionOffset Evaluate(float normalizedTime) const;
};

}  // namespace engine
