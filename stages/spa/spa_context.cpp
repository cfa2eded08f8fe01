/*
 * Gives the spa's steps their common effects: scaling design units to the stage, hidden copies,
 * looping sounds, star bursts and hint moves. The sound calls share one flag, which the stop calls
 * leave for their caller to clear.
 */
#include "stages/spa/spa_context.h"

#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

eng::Rect SpaContext::onStage(const eng::Rect& r) const {
    return {r.origin.x * f.sx, r.origin.y * f.sy, r.size.width * f.sx, r.size.height * f.sy};
}

eng::Sprite* SpaContext::copyOf(const eng::Sprite* original) const {
    eng::Sprite* copy = eng::Sprite::create(original->getFileName());
    copy->setPosition(original->getPosition());
    copy->setVisible(false);
    stage->addChild(copy, 0);
    return copy;
}

void SpaContext::LoopSound::start(const char* sound) {
    if (flag != 0) return;
    id = unsigned(eng::Audio::instance().playEffect(sound, true));
    flag = 1;
}

void SpaContext::LoopSound::stop() { eng::Audio::instance().stopEffect(int(id)); }

void SpaContext::LoopSound::startSteam(const char* sound) {
    if (flag == 0) flag = eng::Audio::instance().playEffect(sound, true);
}

void SpaContext::LoopSound::stopSteam() { eng::Audio::instance().stopEffect(flag); }

void SpaContext::sparkle(eng::Vec2 at) {
    eng::Audio::instance().playEffect("object_tap_sparkle.mp3");
    eng::ParticleSystem* stars = eng::ParticleSystem::create("complete_star_running_particle.plist");
    stars->setPosition(onStage(at));
    stage->addChild(stars, kStarBurstZ);
    life.react();
}

void SpaContext::stepDone(int phase, spaIds::HintStep next) {
    sparkle(kStarBurstSpot);
    // A step finished out of turn still sparkles but leaves the hints alone: with stepPhase at 2,
    // stepDone(1, next) returns here, while stepDone(2, next) moves on to phase 3.
    if (stepPhase != phase) return;
    moveHints(next, phase + 1);
}

void SpaContext::countRubPoint(const eng::Node* probe, int mark, int& counter) {
    if (rubPoints.markFirst(probe->getBoundingBox(), mark)) ++counter;
}

void SpaContext::updateRubSound(eng::Node* tool, const char* sound) {
    if (!tool->getBoundingBox().intersectsRect(foam()->getBoundingBox())) {
        loop.stop();
        // stop() leaves the flag set; uncleared, it would keep the branch below from restarting
        // the sound when the tool comes back over the foam's box.
        loop.flag = 0;
    } else if (loop.flag == 0) {
        hintHand.stop();
        loop.start(sound);
    }
}

void SpaContext::showRubHand() {
    hintHand.travel(kRubHintPath[0], {{kRubHintPath[1], 0.6}, {kRubHintPath[2], 0.6}, {kRubHintPath[3], 0.4}});
}
