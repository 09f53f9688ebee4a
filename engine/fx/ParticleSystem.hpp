// A particle emitter with the modules game code expects: main (duration, looping, start values,
// gravity, simulation space, capacity, play on awake), emission (rate and bursts), shape, colour and
// size over lifetime, and a random sprite per particle. It simulates in its object's Transform space
// (local) or in world space, in LateUpdate after tweens have moved the emitter, with the scaled delta
// (or unscaled by switch); a zero delta changes nothing. Drawing is a separate pass: the world pass
// or, for emitters on canvases (`drawOnCanvas`), the UI pass reads LiveParticles().
//
// In this 2D engine "up" is the emitter's local +y: cones and boxes emit along it.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/fx/Curve.hpp"
#include "engine/fx/Gradient.hpp"

namespace engine {

class Sprite;

// A constant, or a value picked at random between two constants for each particle.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float value) : min(value), max(value) {}
    MinMaxFloat(float a, float b) : min(std::min(a, b)), max(std::max(a, b)) {}
    float Sample() const;
};

// A start colour: one colour, random between two, the gradient at the system's time within its
// duration, or a random point of the gradient.
struct MinMaxGradient {
    enum class Mode { Color, TwoColors, Gradient, RandomColor };
    Mode mode = Mode::Color;
    Color colorMin = Color::White(), colorMax = Color::White();
    engine::Gradient gradient;
    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(Color a, Color b) : mode(Mode::TwoColors), colorMin(a), colorMax(b) {}
    MinMaxGradient(engine::Gradient g, Mode m = Mode::Gradient) : mode(m), gradient(std::move(g)) {}
    Color Sample(float systemTime01) const;
};

enum class SimulationSpace { Local, World };
enum class ParticleShape { Point, Circle, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the duration
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleMainModule {
    float duration = 5;  // one emission cycle, seconds
    bool looping = true;
    MinMaxFloat startLifetime = 5;
    MinMaxFloat startSpeed = 5;
    MinMaxFloat startSize = 1;
    MinMaxFloat startRotation = 0;  // degrees
    MinMaxGradient startColor;
    float gravityModifier = 0;  // times 9.81 units/s² downwards in world space
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleShape shapeType = ParticleShape::Cone;
    float radius = 1;  // circle radius, cone base half-width
    float angle = 25;  // cone spread each side of up, degrees
    Vec2 boxSize{1, 1};
};

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour
};

struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    Curve size = Curve::Constant(1);  // multiplies the start size
};

// Gives each particle a sprite of the sheet when it is born: the frame `startFrame` picks (a constant
// or a range of frame indices), or a random one when it is not set.
struct ParticleTextureSheetModule {
    bool enabled = false;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::optional<MinMaxFloat> startFrame;
};

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float rotation = 0;  // degrees
    float startSize = 1, size = 1;
    Color startColor, color;
    float lifetime = 1, age = 0;
    std::shared_ptr<Sprite> sprite;
};

// A live particle as a drawing pass wants it: world (or canvas) position, size and rotation.
struct ParticleView {
    Vec2 position;
    float size;
    float rotation;
    Color color;
    Sprite* sprite;
};

class ParticleSystem : public Component {
  public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    ParticleTextureSheetModule textureSheetAnimation;
    // Drawn by the canvas pass among the UI graphics of its canvas instead of by the world pass.
    bool drawOnCanvas = false;

    // Play, Stop and Clear act on the child systems too unless told otherwise, as the games expect.
    // Play restarts a system that is not emitting; a playing one carries on.
    void Play(bool withChildren = true);
    // StopEmitting lets live particles finish; the system stays playing until the last one dies.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (up to the capacity), playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    // Has live particles or will make more.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }  // seconds into the current cycle

    // Advances the system by `seconds` of its own time (LateUpdate does this each frame).
    void Simulate(float seconds);

    const std::vector<Particle>& particles() const { return particles_; }
    std::vector<ParticleView> LiveParticles() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void ClearSelf();
    void Age(float seconds);
    void EmitOver(float seconds);
    void EmitBetween(float from, float to);
    void Spawn();
    void Shade(Particle& p) const;
    int SpriteFrame() const;
    float Duration() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float pending_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
