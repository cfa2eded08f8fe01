#pragma once
// A particle emitter's settings and their XML property-list form.
#include <string>

namespace particles {

struct Color4 {
    double r = 1, g = 1, b = 1, a = 1;
};

struct Emitter {
    int emitter_type = 0;  // 0 gravity, 1 radius
    double duration = -1;  // seconds; -1 emits forever
    int max_particles = 50;
    double emission_rate = 0;  // 0 leaves it to max / lifespan
    double lifespan = 1, lifespan_var = 0;
    double angle = 90, angle_var = 0;  // degrees, counter-clockwise from +x
    double speed = 100, speed_var = 0;
    double gravity_x = 0, gravity_y = 0;
    double radial_accel = 0, radial_accel_var = 0;
    double tangential_accel = 0, tangential_accel_var = 0;
    double start_size = 32, start_size_var = 0;
    double finish_size = 32, finish_size_var = 0;
    Color4 start_color, start_color_var{0, 0, 0, 0};
    Color4 finish_color, finish_color_var{0, 0, 0, 0};
    double source_var_x = 0, source_var_y = 0;
    double rotation_start = 0, rotation_start_var = 0;
    double rotation_end = 0, rotation_end_var = 0;
    int blend_src = 770, blend_dst = 771;  // GL blend factors
    double max_radius = 0, max_radius_var = 0, min_radius = 0, rotate_per_second = 0, rotate_per_second_var = 0;
    int position_type = 0;  // 0 free: particles stay where they were born while the emitter moves
    std::string texture;
};

// The emitter as an Apple XML property list with sorted keys.
std::string to_plist(const Emitter& e);

}  // namespace particles
