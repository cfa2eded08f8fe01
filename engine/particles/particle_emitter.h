#pragma once
// The particle simulation of one emitter, apart from any node: emission, ageing and motion in
// steps of a given length. Each particle remembers the frame it was born in (emitter space to
// world at that moment), so that free particles stay where they were emitted when the emitter moves.
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/particles/particle_config.h"

namespace eng {

struct Particle {
    Vec2 position;  // in the particle's frame; the emitter sits at (0, 0)
    Affine frame;   // particle frame to world, as the emitter was at birth
    Color4F color, colorDelta;
    float size = 0, sizeDelta = 0;
    float spin = 0, spinDelta = 0;  // degrees clockwise
    float timeToLive = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    // Radius mode: the particle circles its spawn point.
    Vec2 origin;
    float angle = 0, degreesPerSecond = 0, radius = 0, radiusDelta = 0;
};

class ParticleEmitter {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleConfig config) : config_(std::move(config)) { active_ = config_.maxParticles > 0; }

    // Ages and moves the living particles by dt, then emits what the rate asks for (new particles are
    // born in `birthFrame`), then stops emitting once the duration has passed.
    void step(float dt, const Affine& birthFrame);
    // Stops emitting; living particles play out.
    void stop();
    // Drops every particle and starts emitting from the beginning.
    void reset();

    bool isActive() const { return active_; }
    // Not emitting and no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }
    double elapsed() const { return elapsed_; }

private:
    void emit(const Affine& birthFrame);
    void move(Particle& p, float dt) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    bool active_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
};

}  // namespace eng
