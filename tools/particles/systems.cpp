/*
 * Builds the settings of the particle effects, each function overriding parts of a default
 * Emitter. Fields left alone keep their defaults, among them gravity mode, free positions and
 * ordinary alpha blending. Bursts combine a fraction of a second with a high rate, while endless
 * systems use a duration of -1 and balance rate times lifespan against maxParticles. When tuning,
 * change duration or lifespan, rate and maximum together.
 */
#include "tools/particles/systems.h"

namespace particles {

namespace {
// In GL terms, source alpha and one: the particle is weighted by its alpha and added to what lies
// behind, so overlaps grow brighter.
constexpr int kAdditiveSrc = 770, kAdditiveDst = 1;
}

Emitter snowTouch() {
    Emitter e;
    // 0.12 seconds at 400 a second gives 48 flakes, exactly the maximum.
    e.duration = 0.12;
    e.maxParticles = 48;
    e.emissionRate = 400;
    e.lifespan = 0.9, e.lifespanVar = 0.3;
    // A variance of 180 to either side covers the full circle, so flakes fly in all directions.
    e.angle = 90, e.angleVar = 180;
    e.speed = 230, e.speedVar = 90;
    // Angle 90 is up, so negative gravity pulls the flakes down after the burst.
    e.gravityY = -260;
    e.startSize = 30, e.startSizeVar = 12;
    e.finishSize = 8, e.finishSizeVar = 4;
    e.startColor = {1, 1, 1, 1};
    e.startColorVar = {0, 0.15, 0.1, 0};
    e.finishColor = {0.85, 0.9, 1, 0};
    e.sourceVarX = 40, e.sourceVarY = 40;
    e.rotationStart = 0, e.rotationStartVar = 90;
    e.rotationEnd = 180, e.rotationEndVar = 90;
    e.blendSrc = kAdditiveSrc, e.blendDst = kAdditiveDst;
    e.texture = "particle_snowflake.png";
    return e;
}

Emitter starBurst() {
    Emitter e;
    // 0.15 seconds at 260 a second would give 39 stars. None dies before the burst ends, so the
    // maximum of 36 cuts off the last few.
    e.duration = 0.15;
    e.maxParticles = 36;
    e.emissionRate = 260;
    e.lifespan = 0.85, e.lifespanVar = 0.25;
    e.angle = 90, e.angleVar = 180;
    e.speed = 320, e.speedVar = 110;
    e.gravityY = -180;
    e.startSize = 44, e.startSizeVar = 14;
    e.finishSize = 12, e.finishSizeVar = 6;
    e.startColor = {1, 0.85, 0.3, 1};
    e.startColorVar = {0, 0.15, 0.2, 0};
    // Ending at alpha 0 lets a star fade out rather than vanish at once.
    e.finishColor = {1, 0.55, 0.2, 0};
    e.sourceVarX = 10, e.sourceVarY = 10;
    e.rotationStart = 0, e.rotationStartVar = 180;
    e.rotationEnd = 360, e.rotationEndVar = 180;
    e.blendSrc = kAdditiveSrc, e.blendDst = kAdditiveDst;
    e.texture = "particle_star.png";
    return e;
}

Emitter showerSpray() {
    Emitter e;
    e.duration = -1;
    e.maxParticles = 220;
    // At a mean life of 0.6 seconds about 192 drops are alive, which leaves some room below 220.
    e.emissionRate = 320;
    e.lifespan = 0.6, e.lifespanVar = 0.1;
    // Straight down in a narrow cone; the negative gravity below speeds the drops up further.
    e.angle = 270, e.angleVar = 12;
    e.speed = 420, e.speedVar = 70;
    e.gravityY = -600;
    e.startSize = 14, e.startSizeVar = 5;
    e.finishSize = 9, e.finishSizeVar = 3;
    e.startColor = {0.8, 0.93, 1, 0.9};
    e.startColorVar = {0.1, 0.05, 0, 0.1};
    // Drops are still faintly visible when they die, unlike the other systems, which fade to 0.
    e.finishColor = {0.7, 0.88, 1, 0.25};
    e.sourceVarX = 20, e.sourceVarY = 6;
    e.texture = "particle_droplet.png";
    return e;
}

Emitter steam() {
    Emitter e;
    e.duration = -1;
    e.maxParticles = 80;
    // 38 a second living 1.3 seconds keeps about 49 puffs alive, well under the maximum of 80.
    e.emissionRate = 38;
    // Short-lived, dense puffs: a steamer swept over the face leaves a brief white trail, not a
    // row of faint blobs that grey the skin.
    e.lifespan = 1.3, e.lifespanVar = 0.4;
    e.angle = 90, e.angleVar = 20;
    e.speed = 110, e.speedVar = 30;
    // Positive gravity makes the puffs gather speed as they rise.
    e.gravityY = 30;
    e.startSize = 70, e.startSizeVar = 20;
    // A puff grows from 70 to 190 while its alpha falls to 0, so it thins as it spreads.
    e.finishSize = 190, e.finishSizeVar = 40;
    e.startColor = {1, 1, 1, 0.65};
    e.startColorVar = {0, 0, 0, 0.1};
    e.finishColor = {1, 1, 1, 0};
    e.sourceVarX = 20, e.sourceVarY = 8;
    e.rotationStart = 0, e.rotationStartVar = 180;
    e.rotationEnd = 0, e.rotationEndVar = 90;
    e.texture = "particle_puff.png";
    return e;
}

Emitter glitter() {
    Emitter e;
    e.duration = -1;
    e.maxParticles = 80;
    // 40 a second for a mean of 2 seconds comes to 80, right at the maximum; a longer life would
    // need a higher one.
    e.emissionRate = 40;
    e.lifespan = 2.0, e.lifespanVar = 0.8;
    e.angle = 90, e.angleVar = 180;
    // With no gravity, a speed of 12 moves a twinkle only about 24 units in its 2 seconds.
    e.speed = 12, e.speedVar = 8;
    e.startSize = 26, e.startSizeVar = 12;
    e.finishSize = 4, e.finishSizeVar = 2;
    e.startColor = {1, 0.92, 0.8, 0.9};
    e.startColorVar = {0, 0.08, 0.2, 0.1};
    e.finishColor = {1, 0.8, 0.9, 0};
    // Half extents: births spread over an area of 768 by 1024 around the emitter.
    e.sourceVarX = 384, e.sourceVarY = 512;
    e.rotationStart = 0, e.rotationStartVar = 45;
    e.rotationEnd = 90, e.rotationEndVar = 45;
    e.blendSrc = kAdditiveSrc, e.blendDst = kAdditiveDst;
    e.texture = "particle_sparkle.png";
    return e;
}

Emitter starTail() {
    // Small twinkling stars left behind as the emitter flies to its target in half a second.
    Emitter e;
    // Slightly longer than the flight, so the trail lasts to the target. It emits about 78 stars
    // in all, so the maximum of 80 never holds any back.
    e.duration = 0.6;
    e.maxParticles = 80;
    e.emissionRate = 130;
    e.lifespan = 0.4, e.lifespanVar = 0.15;
    e.angle = 90, e.angleVar = 180;
    e.speed = 30, e.speedVar = 20;
    e.startSize = 22, e.startSizeVar = 6;
    e.finishSize = 4, e.finishSizeVar = 2;
    e.startColor = {1, 0.9, 0.45, 1};
    e.startColorVar = {0, 0.1, 0.3, 0};
    e.finishColor = {1, 0.6, 0.8, 0};
    e.sourceVarX = 6, e.sourceVarY = 6;
    e.rotationStart = 0, e.rotationStartVar = 180;
    e.rotationEnd = 180, e.rotationEndVar = 180;
    e.blendSrc = kAdditiveSrc, e.blendDst = kAdditiveDst;
    e.autoRemove = true;
    e.texture = "particle_star.png";
    return e;
}

Emitter sparkleBurst() {
    // A short golden burst where an item lands.
    Emitter e;
    // 0.2 seconds at 200 a second gives 40, equal to the maximum.
    e.duration = 0.2;
    e.maxParticles = 40;
    e.emissionRate = 200;
    e.lifespan = 0.7, e.lifespanVar = 0.2;
    e.angle = 90, e.angleVar = 180;
    e.speed = 160, e.speedVar = 60;
    e.startSize = 34, e.startSizeVar = 10;
    // The variance equals the size, so final sizes run from 0 to 4; a larger variance could go
    // negative.
    e.finishSize = 2, e.finishSizeVar = 2;
    e.startColor = {1, 0.92, 0.55, 1};
    e.startColorVar = {0, 0.08, 0.25, 0};
    e.finishColor = {1, 0.7, 0.3, 0};
    e.sourceVarX = 12, e.sourceVarY = 12;
    e.rotationStart = 0, e.rotationStartVar = 45;
    e.rotationEnd = 90, e.rotationEndVar = 90;
    e.blendSrc = kAdditiveSrc, e.blendDst = kAdditiveDst;
    e.autoRemove = true;
    e.texture = "particle_sparkle.png";
    return e;
}

}  // namespace particles
