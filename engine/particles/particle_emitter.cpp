/*
 * Simulates particles in time steps. A step ages and moves the living, erases the expired, then
 * turns elapsed time into births, so a newborn first moves in the next step. emit() draws start
 * and end values once and stores rates of change, which move() applies. Random numbers come from
 * one shared generator, so the number and order of draws are part of the behaviour. Stopping ends
 * emission only; living particles run out their time.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/services/random.h"

namespace eng {

namespace {

// Sums of fixed steps land a hair off whole numbers; this keeps counts and ends on the expected step.
constexpr double kSlack = 1e-6;

float spread() { return Random::instance().range(-1, 1); }
// A value of 5 with variance 2 lands between 3 and 7.
float pick(const Varying& v) { return v.value + v.variance * spread(); }
float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

Color4F pickColor(const Color4F& base, const Color4F& variance) {
    auto channel = [](float b, float v) { return std::clamp(b + v * spread(), 0.0f, 1.0f); };
    // Channels draw in a fixed order so that runs replay exactly.
    const float r = channel(base.r, variance.r);
    const float g = channel(base.g, variance.g);
    const float b = channel(base.b, variance.b);
    const float a = channel(base.a, variance.a);
    return {r, g, b, a};
}

}  // namespace

void ParticleEmitter::stop() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::reset() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    // With no room for particles the emitter stays inactive, and step() returns before the
    // emission code.
    active_ = config_.maxParticles > 0;
}

void ParticleEmitter::step(float dt, const Affine& birthFrame) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0) move(p, dt);
    }
    // Erasing before the births frees these places for the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });

    if (!active_) return;
    if (config_.emissionRate > 0 && particles_.size() < size_t(config_.maxParticles)) {
        // The counter never banks more births than the system holds, and one step makes at most
        // that many attempts: particles born dead (a lifespan variance reaching below 0) take an
        // attempt each, so a huge rate cannot keep the loop going.
        const double room = config_.maxParticles;
        // At 25 a second a step of 0.1 adds 2.5: two births now, and 0.5 carried into the next
        // step.
        emitCounter_ = std::min(emitCounter_ + double(dt) * config_.emissionRate, room);
        for (int attempts = config_.maxParticles;
             attempts > 0 && emitCounter_ + kSlack >= 1 && particles_.size() < size_t(config_.maxParticles);
             --attempts) {
            emit(birthFrame);
            emitCounter_ -= 1;
        }
        // The slack can admit a birth at 0.9999995, which leaves the counter just below zero; the
        // clamp cancels that debt.
        emitCounter_ = std::max(0.0, emitCounter_);
    }
    elapsed_ += dt;
    // Tested after the births, so the last step still emits and a duration of 0 emits for one
    // step.
    if (config_.duration != ParticleConfig::kEndless && elapsed_ + kSlack >= config_.duration) stop();
}

void ParticleEmitter::emit(const Affine& birthFrame) {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, pick(c.life));
    // Braces evaluate left to right, so x draws before y; function arguments would give no such
    // guarantee.
    p.position = {c.positionVariance.x * spread(), c.positionVariance.y * spread()};
    p.frame = birthFrame;

    const Color4F start = pickColor(c.startColor, c.startColorVariance);
    const Color4F end = pickColor(c.endColor, c.endColorVariance);
    const float startSize = std::max(0.0f, pick(c.startSize));
    // Looks at the configured value, not a drawn one; in the same-as-start case no number is drawn
    // for the end size.
    const float endSize = c.endSize.value == ParticleConfig::kSameAsStart ? startSize : std::max(0.0f, pick(c.endSize));
    const float startSpin = pick(c.startSpin);
    const float endSpin = pick(c.endSpin);
    // Values of both modes are drawn whichever is active, and before the early return. Moving or
    // skipping a draw would shift the numbers of every later particle.
    const float direction = pick(c.angle);
    const float speed = pick(c.speed);
    const float radialAcceleration = pick(c.radialAcceleration);
    const float tangentialAcceleration = pick(c.tangentialAcceleration);
    const float startRadius = pick(c.startRadius);
    const float endRadius = pick(c.endRadius);
    const float degreesPerSecond = pick(c.rotatePerSecond);
    if (p.timeToLive <= 0) return;  // drew its numbers like every other, but is never seen

    // The return above rules out a zero life. Each delta is the change per second: size 10 to 30
    // over 4 seconds gives 5.
    const float inv = 1.0f / p.timeToLive;
    p.color = start;
    p.colorDelta = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv, (end.a - start.a) * inv};
    p.size = startSize;
    p.sizeDelta = (endSize - startSize) * inv;
    p.spin = startSpin;
    p.spinDelta = (endSpin - startSpin) * inv;
    if (c.mode == EmitterMode::Gravity) {
        p.velocity = Vec2{std::cos(radians(direction)), std::sin(radians(direction))} * speed;
        p.radialAcceleration = radialAcceleration;
        p.tangentialAcceleration = tangentialAcceleration;
    } else {
        p.angle = direction;
        p.degreesPerSecond = degreesPerSecond;
        p.radius = startRadius;
        p.radiusDelta = (endRadius - startRadius) * inv;
        // The spawn point becomes the centre of the circle; the position is worked out anew from
        // centre, angle and radius, here and in move().
        p.origin = p.position;
        p.position = p.origin + Vec2{std::cos(radians(p.angle)), std::sin(radians(p.angle))} * p.radius;
    }
    particles_.push_back(p);
}

void ParticleEmitter::move(Particle& p, float dt) const {
    if (config_.mode == EmitterMode::Gravity) {
        Vec2 radial;
        const float distance = p.position.length();
        // A particle exactly at the centre has no outward direction, so radial and tangential stay
        // zero and gravity alone accelerates it.
        if (distance > 0) radial = p.position / distance;
        // Quarter turn counter-clockwise: radial (1, 0) gives (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 acceleration =
            radial * p.radialAcceleration + tangential * p.tangentialAcceleration + config_.gravity;
        // Velocity changes first and the position uses the new one: from rest, gravity -10 and dt
        // 0.1 give velocity -1 and a move of -0.1. Swapping the lines would alter every path.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.radiusDelta * dt;
        p.position = p.origin + Vec2{std::cos(radians(p.angle)), std::sin(radians(p.angle))} * p.radius;
    }
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
               clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
}

}  // namespace eng
