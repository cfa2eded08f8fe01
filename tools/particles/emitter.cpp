#include "tools/particles/emitter.h"

#include <cstdio>
#include <map>
#include <variant>

namespace particles {

namespace {
using Value = std::variant<int, double, std::string>;

std::string real(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

void put_color(std::map<std::string, Value>& m, const std::string& prefix, const Color4& c) {
    m[prefix + "Red"] = c.r;
    m[prefix + "Green"] = c.g;
    m[prefix + "Blue"] = c.b;
    m[prefix + "Alpha"] = c.a;
}
}  // namespace

std::string to_plist(const Emitter& e) {
    std::map<std::string, Value> m;
    m["emitterType"] = e.emitter_type;
    m["duration"] = e.duration;
    m["maxParticles"] = e.max_particles;
    if (e.emission_rate > 0) m["emissionRate"] = e.emission_rate;
    m["particleLifespan"] = e.lifespan;
    m["particleLifespanVariance"] = e.lifespan_var;
    m["angle"] = e.angle;
    m["angleVariance"] = e.angle_var;
    m["speed"] = e.speed;
    m["speedVariance"] = e.speed_var;
    m["gravityx"] = e.gravity_x;
    m["gravityy"] = e.gravity_y;
    m["radialAcceleration"] = e.radial_accel;
    m["radialAccelVariance"] = e.radial_accel_var;
    m["radialAccelerationVariance"] = e.radial_accel_var;
    m["tangentialAcceleration"] = e.tangential_accel;
    m["tangentialAccelVariance"] = e.tangential_accel_var;
    m["tangentialAccelerationVariance"] = e.tangential_accel_var;
    m["startParticleSize"] = e.start_size;
    m["startParticleSizeVariance"] = e.start_size_var;
    m["finishParticleSize"] = e.finish_size;
    m["finishParticleSizeVariance"] = e.finish_size_var;
    put_color(m, "startColor", e.start_color);
    put_color(m, "startColorVariance", e.start_color_var);
    put_color(m, "finishColor", e.finish_color);
    put_color(m, "finishColorVariance", e.finish_color_var);
    m["sourcePositionVariancex"] = e.source_var_x;
    m["sourcePositionVariancey"] = e.source_var_y;
    m["rotationStart"] = e.rotation_start;
    m["rotationStartVariance"] = e.rotation_start_var;
    m["rotationEnd"] = e.rotation_end;
    m["rotationEndVariance"] = e.rotation_end_var;
    m["blendFuncSource"] = e.blend_src;
    m["blendFuncDestination"] = e.blend_dst;
    m["maxRadius"] = e.max_radius;
    m["maxRadiusVariance"] = e.max_radius_var;
    m["minRadius"] = e.min_radius;
    m["rotatePerSecond"] = e.rotate_per_second;
    m["rotatePerSecondVariance"] = e.rotate_per_second_var;
    m["positionType"] = e.position_type;
    m["textureFileName"] = e.texture;

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : m) {
        out += "\t<key>" + key + "</key>\n";
        if (const int* i = std::get_if<int>(&value))
            out += "\t<integer>" + std::to_string(*i) + "</integer>\n";
        else if (const double* d = std::get_if<double>(&value))
            out += "\t<real>" + real(*d) + "</real>\n";
        else
            out += "\t<string>" + std::get<std::string>(value) + "</string>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace particles
