#pragma once
// A particle emitter's settings and their XML property-list form.
#include <string>

namespace particles {

struct Color4 {
    double r = 1, g = 1, b = 1, a = 1;
};

struct Emitter {
    int emitterType = 0;  // 0 gravity, 1 radius
    double duration = -1;  // seconds; -1 emits forever
    int maxParticles = 50;
    double emissionRate = 0;  // 0 leaves it to max / lifespan
    double lifespan = 1, lifespanVar = 0;
    double angle = 90, angleVar = 0;  // degrees, counter-clockwise from +x
    double speed = 100, speedVar = 0;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, radialAccelVar = 0;
    double tangentialAccel = 0, tangentialAccelVar = 0;
    double startSize = 32, startSizeVar = 0;
    double finishSize = 32, finishSizeVar = 0;
    Color4 startColor, startColorVar{0, 0, 0, 0};
    Color4 finishColor, finishColorVar{0, 0, 0, 0};
    double sourceVarX = 0, sourceVarY = 0;
    double rotationStart = 0, rotationStartVar = 0;
    double rotationEnd = 0, rotationEndVar = 0;
    int blendSrc = 770, blendDst = 771;  // GL blend factors
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
    int positionType = 0;  // 0 free: particles stay where they were born while the emitter moves
    // The system removes itself from the stage once it has stopped and its last particle has died;
    // for bursts that a stage adds and never removes.
    bool autoRemove = false;
    std::string texture;
};

// The emitter as an Apple XML property list with sorted keys.
std::string toPlist(const Emitter& e);

}  // namespace particles
