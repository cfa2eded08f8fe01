#pragma once
// A node that emits particles as a ".plist" particle file describes, each drawn as a quad of the
// file's picture with its own size, spin and colour.
//
// Keys read from the file's top-level dictionary (numbers as <real> or <integer>):
//   emitterType (0 gravity, 1 radius), duration (-1 endless), maxParticles, emissionRate (optional;
//   else maxParticles / particleLifespan), particleLifespan (with its variance it must reach above 0,
//   or no particle could live), angle, speed, gravityx, gravityy,
//   radialAcceleration, tangentialAcceleration, startParticleSize, finishParticleSize (-1: the
//   start size), rotationStart, rotationEnd, maxRadius, minRadius, rotatePerSecond, each with a
//   "...Variance" partner (radialAccelVariance and tangentialAccelVariance are read too);
//   sourcePositionVariancex/y; startColor{Red,Green,Blue,Alpha}, startColorVariance{...},
//   finishColor{...}, finishColorVariance{...} (0 to 1); blendFuncSource/blendFuncDestination
//   (OpenGL numbers 0, 1, 770 to 773); textureFileName (a picture through TextureCache);
//   autoRemoveOnFinish (optional boolean, the default of setAutoRemoveOnFinish).
// A missing or damaged file gives an empty system, which draws nothing and never emits.
//
// The simulation runs in fixed steps of kStep seconds from update(), so the same frames and the
// same random seed give the same particles. By default particles are free: born where the
// emitter is, they stay in the world when it moves, leaving a trail.
#include <string>

#include "engine/core/node.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/texture.h"

namespace eng {

class ParticleSystem : public Node {
public:
    // FREE: particles stay where they were born in the world. RELATIVE: they move with the emitter.
    enum class PositionType { FREE, RELATIVE };
    static constexpr float kStep = 1.0f / 60;

    static ParticleSystem* create(const std::string& plistFile) { return makeAutoreleased<ParticleSystem>(plistFile); }
    bool init(const std::string& plistFile);

    // Once emission has stopped and the last particle has died, the system leaves its parent.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Drops all particles and starts emitting again from the beginning of the duration.
    void resetSystem();
    // Stops emitting; the particles alive play out.
    void stopSystem();
    bool isActive() const { return emitter_.isActive(); }
    bool isFinished() const { return emitter_.isFinished(); }
    // False for the empty system of a missing or damaged file.
    bool isLoaded() const { return loaded_; }
    int getParticleCount() const { return int(emitter_.particles().size()); }
    int getTotalParticles() const { return emitter_.config().maxParticles; }
    float getDuration() const { return emitter_.config().duration; }
    const std::string& getFileName() const { return fileName_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    const std::vector<Particle>& getParticles() const { return emitter_.particles(); }

    void update(float dt) override;
    void draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) override;

private:
    ParticleEmitter emitter_;
    Ptr<Texture> texture_;
    std::string fileName_;
    PositionType positionType_ = PositionType::FREE;
    bool loaded_ = false;
    bool autoRemove_ = false;
    bool removed_ = false;
    double pending_ = 0;  // time not yet stepped
};

using ParticleSystemQuad = ParticleSystem;

}  // namespace eng
