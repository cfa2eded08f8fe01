/*
 * Turns an emitter's settings into the text of an XML property list. The values are first gathered
 * in a map of variants, then one loop writes them, choosing the tag by the type each one holds.
 * The map keeps its keys sorted, so the order of the assignments has no effect on the output.
 */
#include "tools/particles/emitter.h"

#include <cstdio>
#include <map>
#include <variant>

namespace particles {

namespace {
using Value = std::variant<int, double, std::string, bool>;

// Keeps six significant digits and drops trailing zeros: 0.12 stays 0.12, while 1234567 becomes
// 1.23457e+06. The decimal sign follows the C locale, a point unless the program changes it.
std::string real(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Spreads a colour over four keys: the prefix startColor gives startColorRed, startColorGreen and
// so on.
void putColor(std::map<std::string, Value>& m, const std::string& prefix, const Color4& c) {
    m[prefix + "Red"] = c.r;
    m[prefix + "Green"] = c.g;
    m[prefix + "Blue"] = c.b;
    m[prefix + "Alpha"] = c.a;
}
}  // namespace

std::string toPlist(const Emitter& e) {
    std::map<std::string, Value> m;
    // The field's C++ type decides the tag, int giving integer and double giving real, so changing
    // a type in Emitter also changes the XML.
    m["emitterType"] = e.emitterType;
    m["duration"] = e.duration;
    m["maxParticles"] = e.maxParticles;
    // A rate of 0 or less leaves the key out altogether instead of writing a zero.
    if (e.emissionRate > 0) m["emissionRate"] = e.emissionRate;
    m["particleLifespan"] = e.lifespan;
    m["particleLifespanVariance"] = e.lifespanVar;
    m["angle"] = e.angle;
    m["angleVariance"] = e.angleVar;
    m["speed"] = e.speed;
    m["speedVariance"] = e.speedVar;
    m["gravityx"] = e.gravityX;
    m["gravityy"] = e.gravityY;
    m["radialAcceleration"] = e.radialAccel;
    // The same variance goes out under a short and a long key, so a reader that knows either name
    // finds it. The tangential pair below does likewise, and both keys must stay equal.
    m["radialAccelVariance"] = e.radialAccelVar;
    m["radialAccelerationVariance"] = e.radialAccelVar;
    m["tangentialAcceleration"] = e.tangentialAccel;
    m["tangentialAccelVariance"] = e.tangentialAccelVar;
    m["tangentialAccelerationVariance"] = e.tangentialAccelVar;
    m["startParticleSize"] = e.startSize;
    m["startParticleSizeVariance"] = e.startSizeVar;
    m["finishParticleSize"] = e.finishSize;
    m["finishParticleSizeVariance"] = e.finishSizeVar;
    putColor(m, "startColor", e.startColor);
    putColor(m, "startColorVariance", e.startColorVar);
    putColor(m, "finishColor", e.finishColor);
    putColor(m, "finishColorVariance", e.finishColorVar);
    m["sourcePositionVariancex"] = e.sourceVarX;
    m["sourcePositionVariancey"] = e.sourceVarY;
    m["rotationStart"] = e.rotationStart;
    m["rotationStartVariance"] = e.rotationStartVar;
    m["rotationEnd"] = e.rotationEnd;
    m["rotationEndVariance"] = e.rotationEndVar;
    m["blendFuncSource"] = e.blendSrc;
    m["blendFuncDestination"] = e.blendDst;
    m["maxRadius"] = e.maxRadius;
    m["maxRadiusVariance"] = e.maxRadiusVar;
    m["minRadius"] = e.minRadius;
    m["rotatePerSecond"] = e.rotatePerSecond;
    m["rotatePerSecondVariance"] = e.rotatePerSecondVar;
    m["positionType"] = e.positionType;
    if (e.autoRemove) m["autoRemoveOnFinish"] = true;
    // Strings are written without XML escaping, so a texture name must not contain an ampersand or
    // a less-than sign.
    m["textureFileName"] = e.texture;

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : m) {
        out += "\t<key>" + key + "</key>\n";
        // get_if yields null for any other type, so the tests fall through to the string case. A
        // type added to Value needs its own branch, or std::get throws.
        if (const int* i = std::get_if<int>(&value))
            out += "\t<integer>" + std::to_string(*i) + "</integer>\n";
        else if (const double* d = std::get_if<double>(&value))
            out += "\t<real>" + real(*d) + "</real>\n";
        else if (const bool* b = std::get_if<bool>(&value))
            out += *b ? "\t<true/>\n" : "\t<false/>\n";
        else
            out += "\t<string>" + std::get<std::string>(value) + "</string>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace particles
