/*
 * Advances particles frame by frame: LateUpdate picks a clock, Simulate scales the step, ages what
 * is alive and then emits over the same span. Ageing goes first, so particles born in a step first
 * move in the next one. EmitOver cuts the span at cycle ends, EmitBetween turns each piece into a
 * count, and Emit samples the modules within the capacity. After emission ends, playing_ stays set
 * until the last particle is gone.
 */
#include "engine/fx/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// Keeps the cycle length above zero, since Emit divides by it and EmitOver steps through it.
constexpr float kMinDuration = 0.05f;
// A huge step (a long pause, say) replays at most this many cycles; the capacity caps them anyway.
constexpr int kMaxCyclesPerStep = 64;

struct Birth {
    Vec2 position;
    Vec2 direction;
};

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Birth SampleShape(const ParticleShapeModule& s) {
    if (!s.enabled) return {{}, {0, 1}};
    switch (s.shapeType) {
        case ParticleShape::Point:
            return {{}, Heading(Random::Range(0.0f, 2 * kPi))};
        case ParticleShape::Circle: {
            Vec2 d = Heading(Random::Range(0.0f, 2 * kPi));
            return {d * (s.radius * std::sqrt(Random::value())), d};  // even over the disc's area
        }
        case ParticleShape::Cone: {
            // Across the base, each particle leans out in proportion to its place: a fan from an apex.
            float across = Random::Range(-1.0f, 1.0f);
            // With an angle of 30, a particle at 0.5 across leans 15 degrees; sine goes to x
            // because the lean is measured from +y.
            float lean = s.angle * across * kDeg2Rad;
            return {{across * s.radius, 0}, {std::sin(lean), std::cos(lean)}};
        }
        case ParticleShape::Box:
            return {{Random::Range(-0.5f, 0.5f) * s.boxSize.x, Random::Range(-0.5f, 0.5f) * s.boxSize.y},
                    {0, 1}};
    }
    return {{}, {0, 1}};
}

template <class F>
void ForSystems(ParticleSystem* self, bool withChildren, F f) {
    f(self);
    if (!withChildren) return;
    for (ParticleSystem* s : self->gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (s != self) f(s);
}
}  // namespace

float MinMaxFloat::Sample() const {
    // Equal bounds skip the generator, so constants use up no random numbers.
    return min == max ? min : Random::Range(min, max);
}

Color MinMaxGradient::Sample(float systemTime01) const {
    switch (mode) {
        case Mode::Color:
            return colorMin;
        case Mode::TwoColors:
            return Color::Lerp(colorMin, colorMax, Random::value());
        case Mode::Gradient:
            return gradient.Evaluate(systemTime01);
        case Mode::RandomColor:
            return gradient.Evaluate(Random::value());
    }
    return colorMin;
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* s) { s->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSystems(this, withChildren, [behavior](ParticleSystem* s) { s->StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* s) { s->ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
    // A system still emitting keeps its clock and owed fraction; a stopped one starts its cycle
    // afresh, even if old particles are still alive.
    if (!emitting_) {
        time_ = 0;
        pending_ = 0;
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::ClearSelf() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Leaves emitting_ false, so PlaySelf starts from time zero when the component is enabled
    // again.
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Negative steps and speeds count as zero, so time never runs backwards.
    float dt = std::max(0.0f, seconds) * std::max(0.0f, main.simulationSpeed);
    Age(dt);
    if (emitting_) EmitOver(dt);
    // Comes last because EmitOver may just have ended a cycle that does not loop.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

float ParticleSystem::Duration() const {
    return std::max(main.duration, kMinDuration);
}

void ParticleSystem::Age(float dt) {
    if (dt <= 0 || particles_.empty()) return;
    Vec2 gravity{0, -kGravity * main.gravityModifier};
    // Local particles live in emitter space, so the world's down is turned back into it; otherwise
    // a rotated emitter would pull them sideways.
    if (main.simulationSpace == SimulationSpace::Local && main.gravityModifier != 0)
        gravity = transform()->LocalToWorld().Inverse().ApplyVector(gravity);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (auto& p : particles_) Shade(p);
}

void ParticleSystem::EmitOver(float seconds) {
    const float duration = Duration();
    float from = time_, left = seconds;
    // With a duration of 2, a clock at 1.5 and a step of 1, the passes cover [1.5, 2) and [0,
    // 0.5), and time_ ends at 0.5.
    for (int cycle = 0;; ++cycle) {
        float to = std::min(from + left, duration);
        time_ = from;  // births read the system's time for gradient start colours
        EmitBetween(from, to);
        left -= to - from;
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!main.looping) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        from = 0;
        if (left <= 0 || cycle == kMaxCyclesPerStep) {
            time_ = 0;
            return;
        }
    }
}

// Rate and bursts due in [from, to) of the current cycle.
void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission.enabled || to <= from) return;
    // At 20 per second, a step of 0.08 owes 1.6 particles: one is born and 0.6 waits in pending_.
    pending_ += std::max(0.0f, emission.rateOverTime) * (to - from);
    float whole = std::floor(pending_);
    pending_ -= whole;
    int count = static_cast<int>(whole);
    for (const auto& b : emission.bursts)
        for (int k = 0; k < b.cycles; ++k) {
            float at = b.time + k * b.interval;
            // The half-open range makes a burst on the border of two steps fire once, in the later
            // one.
            if (at >= from && at < to) count += std::max(0, b.count);
        }
    Emit(count);
}

void ParticleSystem::Emit(int count) {
    // The room left is negative once maxParticles drops below the live count; the next line then
    // returns.
    count = std::min(count, std::max(0, main.maxParticles) - particleCount());
    if (count <= 0) return;
    const bool world = main.simulationSpace == SimulationSpace::World;
    // World particles take the emitter's transform at birth and ignore later moves; local ones get
    // the identity here and the transform in LiveParticles.
    const Affine2D toWorld = world ? transform()->LocalToWorld() : Affine2D{};
    const float turn = world ? transform()->eulerZ() : 0;
    const float cycle01 = time_ / Duration();
    const auto& sprites = textureSheetAnimation.sprites;
    const bool pickSprite = textureSheetAnimation.enabled && !sprites.empty();
    particles_.reserve(particles_.size() + count);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = main.startLifetime.Sample();
        if (!(p.lifetime > 0)) continue;  // born dead; a zero lifetime would divide by zero below
        Birth b = SampleShape(shape);
        p.position = toWorld.Apply(b.position);
        // Normalizing after the transform keeps the emitter's scale out of world-space speed.
        p.velocity = toWorld.ApplyVector(b.direction).Normalized() * main.startSpeed.Sample();
        p.rotation = main.startRotation.Sample() + turn;
        p.startSize = main.startSize.Sample();
        p.startColor = main.startColor.Sample(cycle01);
        if (pickSprite) p.sprite = sprites[SpriteFrame()];
        Shade(p);
        particles_.push_back(std::move(p));
    }
}

int ParticleSystem::SpriteFrame() const {
    // Emit calls this only when the sheet has sprites, which the clamp to frames - 1 relies on.
    const int frames = static_cast<int>(textureSheetAnimation.sprites.size());
    const auto& start = textureSheetAnimation.startFrame;
    if (!start) return Random::Range(0, frames);
    // A frame past the sheet shows its last picture rather than none.
    return std::clamp(static_cast<int>(start->Sample()), 0, frames - 1);
}

void ParticleSystem::Shade(Particle& p) const {
    float t = p.age / p.lifetime;
    p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(t) : p.startColor;
    p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(t) : p.startSize;
}

std::vector<ParticleView> ParticleSystem::LiveParticles() const {
    const bool local = main.simulationSpace == SimulationSpace::Local;
    const Affine2D m = local ? transform()->LocalToWorld() : Affine2D{};
    // The root of the absolute determinant averages the two axes: scales of 2 and 8 give 4, and
    // mirroring cannot make a size negative.
    const float scale = local ? std::sqrt(std::abs(m.a * m.d - m.b * m.c)) : 1.0f;
    const float turn = local ? transform()->eulerZ() : 0.0f;
    std::vector<ParticleView> out;
    out.reserve(particles_.size());
    for (const auto& p : particles_)
        out.push_back({m.Apply(p.position), p.size * scale, p.rotation + turn, p.color, p.sprite.get()});
    return out;
}

}  // namespace engine
