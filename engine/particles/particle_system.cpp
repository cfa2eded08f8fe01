/*
 * Ties an emitter to the scene: init() loads the configuration and schedules updates, update()
 * cuts frame time into fixed emitter steps, and draw() turns the living particles into quads. Time
 * too short for a step waits in pending_ for the next update.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_library.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"

namespace eng {

namespace {
// A long stall (a debugger, a slow load) is not replayed beyond this many steps.
constexpr int kMaxStepsPerUpdate = 600;
// Frame times are sums of floats; a frame of exactly one step must count as one step.
constexpr double kStepSlack = 1e-5;

// Clamping first keeps values outside 0 to 1 from wrapping in the cast; 0.5 gives 127.5, which
// rounds to 128.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

bool ParticleSystem::init(const std::string& plistFile) {
    setAnchorPoint({0.5f, 0.5f});
    fileName_ = plistFile;
    if (const ParticleConfig* config = ParticleLibrary::instance().configFor(plistFile)) {
        // The emitter gets its own copy, so clearing the library later does not affect it.
        emitter_ = ParticleEmitter(*config);
        loaded_ = true;
        autoRemove_ = config->autoRemoveOnFinish;
        if (!config->textureFile.empty()) texture_ = TextureCache::instance().get(config->textureFile);
    }
    scheduleUpdate();
    // Succeeds without a configuration too; loaded_ then stays false and update() returns at once.
    return true;
}

void ParticleSystem::resetSystem() {
    emitter_.reset();
    pending_ = 0;
}

void ParticleSystem::stopSystem() { emitter_.stop(); }

void ParticleSystem::update(float dt) {
    if (!loaded_ || removed_) return;
    pending_ += dt;
    // A frame of 0.04 s gives 2 steps and leaves about 0.0067 s pending.
    int steps = static_cast<int>((pending_ + kStepSlack) / kStep);
    if (steps > kMaxStepsPerUpdate) {
        steps = kMaxStepsPerUpdate;
        // The rest of the stall is dropped, or the following updates would have to catch up on it.
        pending_ = 0;
    } else {
        // The slack can count a step slightly early, which would leave a tiny negative remainder.
        pending_ = std::max(0.0, pending_ - double(steps) * kStep);
    }
    const Affine birthFrame = positionType_ == PositionType::FREE ? nodeToWorldTransform() : Affine::identity();
    for (int i = 0; i < steps; ++i) emitter_.step(kStep, birthFrame);

    if (autoRemove_ && emitter_.isFinished() && getParent()) {
        removed_ = true;
        removeFromParent();  // the scheduler holds this node until its update returns
    }
}

void ParticleSystem::draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) {
    const auto& particles = emitter_.particles();
    if (particles.empty()) return;
    Affine worldToTarget = toTarget;
    if (positionType_ == PositionType::FREE) {
        const Affine world = nodeToWorldTransform();
        if (world.a * world.d - world.b * world.c == 0) return;  // squashed flat: nothing shows
        // Undoes the node's present world transform, so that each particle's birth frame can take
        // its place.
        worldToTarget = toTarget * world.inverse();
    }
    const Texture* texture = texture_.get();
    // Size is the width: with a 64 x 32 picture, size 20 draws 20 x 10. Without a texture the quad
    // is square.
    const float aspect = texture && texture->width() > 0 ? float(texture->height()) / float(texture->width()) : 1.0f;
    const Color3B tint = getColor();
    for (const Particle& p : particles) {
        const float w = p.size, h = p.size * aspect;
        if (w <= 0 || h <= 0) continue;
        const Affine frameToTarget = positionType_ == PositionType::FREE ? worldToTarget * p.frame : toTarget;
        DrawQuad q;
        q.texture = texture;
        if (texture) q.source = Rect({0, 0}, texture->size());
        // Applied from right to left: centre the quad on the origin, spin it, move it to the
        // particle's position, then map to the target.
        q.transform = frameToTarget * Affine::translation(p.position.x, p.position.y) * Affine::rotationCW(p.spin) *
                      Affine::translation(-w / 2, -h / 2);
        q.size = {w, h};
        q.color = {toByte(p.color.r * float(tint.r) / 255.0f), toByte(p.color.g * float(tint.g) / 255.0f),
                   toByte(p.color.b * float(tint.b) / 255.0f), toByte(p.color.a * float(opacity) / 255.0f)};
        q.blend = emitter_.config().blend;
        q.globalZ = getGlobalZOrder();
        queue.add(q);
    }
}

}  // namespace eng
