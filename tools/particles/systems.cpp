#include "tools/particles/systems.h"

namespace particles {

namespace {
constexpr int kAdditiveSrc = 770, kAdditiveDst = 1;
}

Emitter snow_touch() {
    Emitter e;
    e.duration = 0.12;
    e.max_particles = 48;
    e.emission_rate = 400;
    e.lifespan = 0.9, e.lifespan_var = 0.3;
    e.angle = 90, e.angle_var = 180;
    e.speed = 230, e.speed_var = 90;
    e.gravity_y = -260;
    e.start_size = 30, e.start_size_var = 12;
    e.finish_size = 8, e.finish_size_var = 4;
    e.start_color = {1, 1, 1, 1};
    e.start_color_var = {0, 0.15, 0.1, 0};
    e.finish_color = {0.85, 0.9, 1, 0};
    e.source_var_x = 40, e.source_var_y = 40;
    e.rotation_start = 0, e.rotation_start_var = 90;
    e.rotation_end = 180, e.rotation_end_var = 90;
    e.blend_src = kAdditiveSrc, e.blend_dst = kAdditiveDst;
    e.texture = "particle_snowflake.png";
    return e;
}

Emitter star_burst() {
    Emitter e;
    e.duration = 0.15;
    e.max_particles = 36;
    e.emission_rate = 260;
    e.lifespan = 0.85, e.lifespan_var = 0.25;
    e.angle = 90, e.angle_var = 180;
    e.speed = 320, e.speed_var = 110;
    e.gravity_y = -180;
    e.start_size = 44, e.start_size_var = 14;
    e.finish_size = 12, e.finish_size_var = 6;
    e.start_color = {1, 0.85, 0.3, 1};
    e.start_color_var = {0, 0.15, 0.2, 0};
    e.finish_color = {1, 0.55, 0.2, 0};
    e.source_var_x = 10, e.source_var_y = 10;
    e.rotation_start = 0, e.rotation_start_var = 180;
    e.rotation_end = 360, e.rotation_end_var = 180;
    e.blend_src = kAdditiveSrc, e.blend_dst = kAdditiveDst;
    e.texture = "particle_star.png";
    return e;
}

Emitter shower_spray() {
    Emitter e;
    e.duration = -1;
    e.max_particles = 220;
    e.emission_rate = 320;
    e.lifespan = 0.6, e.lifespan_var = 0.1;
    e.angle = 270, e.angle_var = 12;
    e.speed = 420, e.speed_var = 70;
    e.gravity_y = -600;
    e.start_size = 14, e.start_size_var = 5;
    e.finish_size = 9, e.finish_size_var = 3;
    e.start_color = {0.8, 0.93, 1, 0.9};
    e.start_color_var = {0.1, 0.05, 0, 0.1};
    e.finish_color = {0.7, 0.88, 1, 0.25};
    e.source_var_x = 20, e.source_var_y = 6;
    e.texture = "particle_droplet.png";
    return e;
}

Emitter steam() {
    Emitter e;
    e.duration = -1;
    e.max_particles = 80;
    e.emission_rate = 38;
    // Short-lived, dense puffs: a steamer swept over the face leaves a brief white trail, not a
    // row of faint blobs that grey the skin.
    e.lifespan = 1.3, e.lifespan_var = 0.4;
    e.angle = 90, e.angle_var = 20;
    e.speed = 110, e.speed_var = 30;
    e.gravity_y = 30;
    e.start_size = 70, e.start_size_var = 20;
    e.finish_size = 190, e.finish_size_var = 40;
    e.start_color = {1, 1, 1, 0.65};
    e.start_color_var = {0, 0, 0, 0.1};
    e.finish_color = {1, 1, 1, 0};
    e.source_var_x = 20, e.source_var_y = 8;
    e.rotation_start = 0, e.rotation_start_var = 180;
    e.rotation_end = 0, e.rotation_end_var = 90;
    e.texture = "particle_puff.png";
    return e;
}

Emitter glitter() {
    Emitter e;
    e.duration = -1;
    e.max_particles = 80;
    e.emission_rate = 40;
    e.lifespan = 2.0, e.lifespan_var = 0.8;
    e.angle = 90, e.angle_var = 180;
    e.speed = 12, e.speed_var = 8;
    e.start_size = 26, e.start_size_var = 12;
    e.finish_size = 4, e.finish_size_var = 2;
    e.start_color = {1, 0.92, 0.8, 0.9};
    e.start_color_var = {0, 0.08, 0.2, 0.1};
    e.finish_color = {1, 0.8, 0.9, 0};
    e.source_var_x = 384, e.source_var_y = 512;
    e.rotation_start = 0, e.rotation_start_var = 45;
    e.rotation_end = 90, e.rotation_end_var = 45;
    e.blend_src = kAdditiveSrc, e.blend_dst = kAdditiveDst;
    e.texture = "particle_sparkle.png";
    return e;
}

Emitter star_tail() {
    Emitter e;
    e.duration = 0.6;
    e.max_particles = 80;
    e.emission_rate = 130;
    e.lifespan = 0.4, e.lifespan_var = 0.15;
    e.angle = 90, e.angle_var = 180;
    e.speed = 30, e.speed_var = 20;
    e.start_size = 28, e.start_size_var = 8;
    e.finish_size = 4, e.finish_size_var = 2;
    e.start_color = {1, 0.9, 0.45, 1};
    e.start_color_var = {0, 0.1, 0.3, 0};
    e.finish_color = {1, 0.6, 0.8, 0};
    e.source_var_x = 6, e.source_var_y = 6;
    e.rotation_start = 0, e.rotation_start_var = 180;
    e.rotation_end = 180, e.rotation_end_var = 180;
    e.blend_src = kAdditiveSrc, e.blend_dst = kAdditiveDst;
    e.texture = "particle_star.png";
    return e;
}

Emitter sparkle_burst() {
    Emitter e;
    e.duration = 0.2;
    e.max_particles = 40;
    e.emission_rate = 200;
    e.lifespan = 0.7, e.lifespan_var = 0.2;
    e.angle = 90, e.angle_var = 180;
    e.speed = 160, e.speed_var = 60;
    e.start_size = 34, e.start_size_var = 10;
    e.finish_size = 2, e.finish_size_var = 2;
    e.start_color = {1, 1, 1, 1};
    e.start_color_var = {0, 0.2, 0.1, 0};
    e.finish_color = {1, 0.6, 0.85, 0};
    e.source_var_x = 12, e.source_var_y = 12;
    e.rotation_start = 0, e.rotation_start_var = 45;
    e.rotation_end = 90, e.rotation_end_var = 90;
    e.blend_src = kAdditiveSrc, e.blend_dst = kAdditiveDst;
    e.texture = "particle_sparkle.png";
    return e;
}

}  // namespace particles
